// loadcheck: resource files whose insides raylib's loaders trust, checked before loading.
// Each format is checked in a file of its own: loadcheck_bmfont.cpp, loadcheck_truetype.cpp,
// loadcheck_obj.cpp (with the material libraries) and loadcheck_picture.cpp; loadcheck.cpp
// holds what they share, the reading of a resource's bytes.
//
// raylib reads the lines of a bitmap font descriptor past the end of the file and cuts
// glyphs out of the page picture wherever the descriptor says; it reads a TrueType font's
// tables wherever the table directory points; it copies whatever vertex an OBJ face names,
// and leaves the working directory changed when the model's text cannot be parsed. A
// broken file of these kinds crashes the game, reads memory it does not own, or sends the
// settings to another directory. Each check below says what is wrong with such a file, in
// words, or returns an empty string when raylib's loader can be given it. A missing or
// empty file passes: raylib refuses it safely and reports it in its own log line.
//
// raylib's picture decoder allocates whatever a picture's header claims, and for a GIF of
// many frames overflows its own size and frees memory twice; pictures are refused from
// their headers when they would decode to more pixels than any picture the game uses, by
// far.
//
// Every file raylib reads is read through readresource: a FIFO or a device under res/ would
// block the game or fill its memory.
#pragma once

#include "../platform.h"

#include <raylib.h>
#include <string>

// The bytes of a resource file. Links are followed, since the installed game's res/ is a tree
// of them, but only a regular file of a size a resource can have is read.
fileread readresource(const std::string& path, std::string& bytes, std::string& why);

// Has raylib read every file through readresource, from now on. A file refused gets one line
// of the game's; one that is missing or empty, raylib's usual line.
void readresourcesregularonly();

// A bitmap font descriptor (text .fnt) at path; its page pictures are decoded to learn
// their sizes.
std::string bmfontproblem(const std::string& path);

// The bytes of a resource for a check; a file that cannot be read passes as empty, and the
// loader reading it after the check says why.
std::string filebytes(const std::string& path);

// The path of a file that the resource at path names beside itself, as a font descriptor
// names its page pictures and a model its material libraries.
std::string besideresource(const std::string& path, const std::string& name);

// The bytes of a TrueType font file.
std::string truetypeproblem(const std::string& bytes);

// The bytes of an OBJ model file: faces naming what the file lacks, lines raylib cannot
// hold, more vertices or faces than any ground has.
std::string objproblem(const std::string& bytes);

// The bytes of an OBJ's material library (.mtl): more materials than raylib's reader can
// index, lines longer than it can hold.
std::string mtlproblem(const std::string& bytes);

// The first bytes of every PNG file, by which raylib's decoder knows one whatever its name.
extern const unsigned char PNG_SIGNATURE[8];

// The bytes of a picture file: a PNG or GIF (whatever the file's name) that would decode to
// too many pixels, a GIF counting all its frames.
std::string pictureproblem(const std::string& bytes);

// LoadFont of a font that passes its check (".fnt" descriptors and TrueType files are
// checked); otherwise one error line and raylib's default font.
Font loadcheckedfont(const char* path);

// LoadModel of an OBJ model that passes its check, its material libraries included;
// otherwise one error line and a model without meshes.
Model loadcheckedmodel(const char* path);

// LoadImage, LoadTexture and LoadImageAnim of a picture that passes its check; otherwise one
// error line and an empty image or texture (no frames), as for a missing file.
Image loadcheckedimage(const char* path);
Texture2D loadcheckedtexture(const char* path);
Image loadcheckedanimation(const char* path, int* frames);
