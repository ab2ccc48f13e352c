// shader: the game's shaders with the system's GLSL version. See shader.h.
#include "shader.h"

#include "../platform.h"

static const char VERSIONDIRECTIVE[] = "#version";

std::string withsystemversion(const std::string& text)
{
    if (text.compare(0, sizeof VERSIONDIRECTIVE - 1, VERSIONDIRECTIVE) != 0) return text;
    size_t lineend = text.find('\n');
    std::string rest = lineend == std::string::npos ? "" : text.substr(lineend);
    return SHADERVERSION + rest;
}

// The file's text with the system's version line, or null when it cannot be read.
static char* loadversioned(const char* file)
{
    char* text = LoadFileText(file);
    if (!text) return nullptr;
    std::string versioned = withsystemversion(text);
    UnloadFileText(text);
    char* copy = static_cast<char*>(MemAlloc(static_cast<unsigned int>(versioned.size() + 1)));
    versioned.copy(copy, versioned.size());
    copy[versioned.size()] = '\0';
    return copy;
}

Shader loadshader(const char* vsfile, const char* fsfile)
{
    char* vertex = loadversioned(vsfile);
    char* fragment = loadversioned(fsfile);
    Shader shader = LoadShaderFromMemory(vertex, fragment);
    MemFree(vertex);
    MemFree(fragment);
    return shader;
}
