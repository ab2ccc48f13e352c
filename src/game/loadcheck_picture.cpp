// loadcheck_picture: pictures checked from their headers before raylib decodes them. See
// loadcheck.h.
//
// raylib's decoder allocates whatever a header claims: a small PNG that says 30000 x 30000
// takes gigabytes before it is refused, and a small GIF of many frames overflows the
// decoder's 32-bit size, after which the decoder and raylib both free the frame delays. The
// decoder recognises a picture by its first bytes, whatever the file is named, so every
// picture is checked for both kinds.
#include "loadcheck.h"

#include "../term.h"

#include <cstdint>
#include <cstring>

static const long long MAXPICTUREPIXELS = 1LL << 24;  // 4096 x 4096; the game's biggest picture is 1024 x 1024

const unsigned char PNG_SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
static const size_t PNG_IHDR_WIDTH = 16;  // signature, chunk length and type
static const size_t GIF_SCREEN = 13;      // signature, logical screen descriptor
static const size_t GIF_IMAGEDESCRIPTOR = 9;
static const unsigned char GIF_EXTENSION = 0x21, GIF_IMAGE = 0x2c;
static const unsigned char GIF_HASCOLOURTABLE = 0x80, GIF_COLOURTABLESIZE = 0x07;

static uint32_t bigendian32(const std::string& bytes, size_t at)
{
    uint32_t value = 0;
    for (size_t i = 0; i < 4; i++) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

static uint32_t littleendian16(const std::string& bytes, size_t at)
{
    return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
}

static bool startswith(const std::string& bytes, const void* prefix, size_t length)
{
    return bytes.size() >= length && memcmp(bytes.data(), prefix, length) == 0;
}

// Each side is bounded before the product, which then cannot overflow.
static bool withinceiling(long long width, long long height, long long frames)
{
    return width <= MAXPICTUREPIXELS && height <= MAXPICTUREPIXELS && frames <= MAXPICTUREPIXELS &&
           (width * height == 0 || frames <= MAXPICTUREPIXELS / (width * height));
}

static std::string pixelsproblem(long long width, long long height)
{
    if (withinceiling(width, height, 1)) return "";
    return TextFormat("it is %lld x %lld pixels, more than the %lld a picture may have", width, height,
                      MAXPICTUREPIXELS);
}

static std::string pngproblem(const std::string& bytes)
{
    if (bytes.size() < PNG_IHDR_WIDTH + 8) return "";  // the decoder refuses it by itself
    return pixelsproblem(bigendian32(bytes, PNG_IHDR_WIDTH), bigendian32(bytes, PNG_IHDR_WIDTH + 4));
}

// The bytes a colour table takes, from the flags that say whether one follows.
static size_t colourtablebytes(unsigned char flags)
{
    if (!(flags & GIF_HASCOLOURTABLE)) return 0;
    return size_t(3) << ((flags & GIF_COLOURTABLESIZE) + 1);
}

// Past a chain of data sub-blocks, each a length byte and that many bytes, ended by a zero.
static size_t skipsubblocks(const std::string& bytes, size_t at)
{
    while (at < bytes.size()) {
        unsigned char length = static_cast<unsigned char>(bytes[at++]);
        if (length == 0) break;
        at += length;
    }
    return at;
}

// The frames the decoder makes: one for every image descriptor before the trailer or the
// first byte that is none of the GIF's blocks. A frame cut short still counts.
static long long gifframes(const std::string& bytes)
{
    long long frames = 0;
    size_t at = GIF_SCREEN + colourtablebytes(static_cast<unsigned char>(bytes[10]));
    while (at < bytes.size()) {
        unsigned char block = static_cast<unsigned char>(bytes[at++]);
        if (block == GIF_EXTENSION) {
            at = skipsubblocks(bytes, at + 1);
        } else if (block == GIF_IMAGE) {
            frames++;
            if (at + GIF_IMAGEDESCRIPTOR > bytes.size()) break;
            at += GIF_IMAGEDESCRIPTOR + colourtablebytes(static_cast<unsigned char>(bytes[at + 8]));
            at = skipsubblocks(bytes, at + 1);  // after the LZW code size
        } else {
            break;
        }
    }
    return frames;
}

// Every frame of a GIF is decoded to the whole logical screen.
static std::string gifproblem(const std::string& bytes)
{
    if (bytes.size() < GIF_SCREEN) return "";
    long long width = littleendian16(bytes, 6), height = littleendian16(bytes, 8), frames = gifframes(bytes);
    if (frames <= 1) return pixelsproblem(width, height);
    if (withinceiling(width, height, frames)) return "";
    return TextFormat("its %lld frames of %lld x %lld are %lld pixels, more than the %lld a picture may have", frames,
                      width, height, width * height * frames, MAXPICTUREPIXELS);
}

std::string pictureproblem(const std::string& bytes)
{
    if (startswith(bytes, PNG_SIGNATURE, sizeof PNG_SIGNATURE)) return pngproblem(bytes);
    if (startswith(bytes, "GIF87a", 6) || startswith(bytes, "GIF89a", 6)) return gifproblem(bytes);
    return "";
}

// One error line for a picture that is not decoded; true when it may be.
static bool decodable(const char* path)
{
    std::string problem = pictureproblem(filebytes(path));
    if (problem.empty()) return true;
    error("picture %s cannot be used: %s; it is not read", path, problem.c_str());
    return false;
}

Image loadcheckedimage(const char* path)
{
    if (!decodable(path)) return {};
    return LoadImage(path);
}

Texture2D loadcheckedtexture(const char* path)
{
    if (!decodable(path)) return {};
    return LoadTexture(path);
}

Image loadcheckedanimation(const char* path, int* frames)
{
    *frames = 0;
    if (!decodable(path)) return {};
    return LoadImageAnim(path, frames);
}
