// shader: the game's shaders, loaded with the GLSL version line of the system it runs on.
//
// Each shader is one file for every system. Its first line names the desktop's GLSL
// version; that line is replaced on loading by the version this system's OpenGL takes
// (GLSL ES 3.00 in a browser), so the files never drift apart as copies would.
#pragma once

#include <raylib.h>
#include <string>

// text with its "#version" line, if its first line is one, replaced by the system's.
std::string withsystemversion(const std::string& text);

// LoadShader with the system's version line. A file that cannot be read is left to raylib's
// default for that stage, as LoadShader does.
Shader loadshader(const char* vsfile, const char* fsfile);
