// loadcheck_obj: OBJ models and their material libraries (.mtl) checked before raylib loads
// them, and the loading of a checked model. See loadcheck.h.
//
// raylib's OBJ reader copies whatever vertex a face names, holds each line in a buffer of
// fixed size, and leaves the working directory changed when the model's text cannot be
// parsed; its material table can spin for good past six names.
#include "loadcheck.h"

#include "../term.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <raymath.h>
#include <sstream>
#include <string>
#include <vector>

static const size_t OBJ_MAXLINE = 4095;  // raylib's OBJ reader copies each line into 4096 bytes
static const int OBJ_MAXCORNERS = 7;     // and keeps the triangles of one face in 16 corners
// The ground has 7,780 vertices and 3,890 faces; a model far beyond that is no ground and
// would only cost memory.
static const long long OBJ_MAXVERTICES = 1 << 18, OBJ_MAXFACES = 1 << 18;
// raylib's OBJ reader keeps the material names in a table whose insertion probes only some
// of its slots and retries without growing when none of them is free: from the seventh
// name on it can spin for good.
static const int OBJ_MAXMATERIALS = 6;

// The index of a face corner as raylib's OBJ reader reads it: a sign and digits, no digits
// meaning 0. A number too big for an int is refused.
static bool objindex(const char*& at, long long& value)
{
    int sign = 1;
    if (*at == '+' || *at == '-') sign = *at++ == '-' ? -1 : 1;
    value = 0;
    while (*at >= '0' && *at <= '9') {
        value = value * 10 + (*at++ - '0');
        if (value > INT32_MAX) return false;
    }
    value *= sign;
    while (*at && *at != '/' && *at != ' ' && *at != '\t' && *at != '\r') at++;
    return true;
}

struct objcorner {
    long long v, vt, vn;
    bool hasvt, hasvn;
    long long vcount, vtcount, vncount;  // of each kind before the face: negative indexes count back from there
};

// One corner: "v", "v/vt", "v//vn" or "v/vt/vn", read the way raylib's reader does.
static bool objcornerat(const char*& at, objcorner& corner)
{
    corner.hasvt = corner.hasvn = false;
    if (!objindex(at, corner.v)) return false;
    if (*at != '/') return true;
    at++;
    if (*at == '/') {
        at++;
        corner.hasvn = true;
        return objindex(at, corner.vn);
    }
    corner.hasvt = true;
    if (!objindex(at, corner.vt)) return false;
    if (*at != '/') return true;
    at++;
    corner.hasvn = true;
    return objindex(at, corner.vn);
}

// An index made zero-based as raylib's reader does; count is how many came before the face.
static long long objfixed(long long index, long long count)
{
    return index > 0 ? index - 1 : index == 0 ? 0 : count + index;
}

static std::string objcornersproblem(const std::vector<std::pair<int, objcorner>>& corners, long long v, long long vt,
                                     long long vn)
{
    for (const auto& [line, c] : corners) {
        long long vertex = objfixed(c.v, c.vcount);
        if (vertex < 0 || vertex >= v) return TextFormat("line %d names vertex %lld of %lld", line, c.v, v);
        // Texture coordinates and normals that resolve below 0 are skipped by raylib.
        long long t = objfixed(c.vt, c.vtcount), n = objfixed(c.vn, c.vncount);
        if (c.hasvt && t >= 0 && t >= vt)
            return TextFormat("line %d names texture coordinate %lld of %lld", line, c.vt, vt);
        if (c.hasvn && n >= 0 && n >= vn) return TextFormat("line %d names normal %lld of %lld", line, c.vn, vn);
    }
    return "";
}

// The model's text as raylib's reader takes it: a C string, up to the first zero byte.
static std::string objtext(const std::string& bytes) { return bytes.substr(0, bytes.find('\0')); }

// The lines of the text as raylib's reader splits them: at line feeds, and at carriage
// returns not followed by a line feed.
static std::vector<std::string> objlines(const std::string& text)
{
    std::vector<std::string> lines(1);
    for (size_t i = 0; i < text.size(); i++) {
        bool lone = text[i] == '\r' && i + 1 < text.size() && text[i + 1] != '\n';
        if (text[i] == '\n' || lone) lines.emplace_back();
        else lines.back() += text[i];
    }
    return lines;
}

std::string objproblem(const std::string& bytes)
{
    if (bytes.empty()) return "";
    std::string text = objtext(bytes);
    if (text.empty()) return "it starts with a zero byte";
    if (text.find("\r\r") != std::string::npos) return "it has two carriage returns in a row";
    long long v = 0, vt = 0, vn = 0, faces = 0;
    std::vector<std::pair<int, objcorner>> corners;
    std::vector<std::string> lines = objlines(text);
    for (size_t i = 0; i < lines.size(); i++) {
        int number = static_cast<int>(i + 1);
        const std::string& line = lines[i];
        if (line.size() > OBJ_MAXLINE) return TextFormat("line %d is longer than %zu bytes", number, OBJ_MAXLINE);
        const char* at = line.c_str();
        while (*at == ' ' || *at == '\t') at++;
        auto statement = [&](const char* word) {
            size_t n = strlen(word);
            return strncmp(at, word, n) == 0 && (at[n] == ' ' || at[n] == '\t');
        };
        if (statement("v")) v++;
        else if (statement("vt")) vt++;
        else if (statement("vn")) vn++;
        if (std::max({v, vt, vn}) > OBJ_MAXVERTICES)
            return TextFormat("it has more than %lld vertices of a kind", OBJ_MAXVERTICES);
        if (!statement("f")) continue;
        if (++faces > OBJ_MAXFACES) return TextFormat("it has more than %lld faces", OBJ_MAXFACES);
        at += 2;
        int count = 0;
        while (*at == ' ' || *at == '\t') at++;
        while (*at && *at != '\r') {
            objcorner corner = {0, 0, 0, false, false, v, vt, vn};
            if (!objcornerat(at, corner)) return TextFormat("line %d has an index too big for a number", number);
            corners.emplace_back(number, corner);
            if (++count > OBJ_MAXCORNERS)
                return TextFormat("line %d has a face of more than %d corners", number, OBJ_MAXCORNERS);
            while (*at == ' ' || *at == '\t' || *at == '\r') at++;
        }
    }
    return objcornersproblem(corners, v, vt, vn);
}

// The material libraries an OBJ text names, as raylib's reader takes them: the rest of the
// line after the word and the blanks that follow it.
static std::vector<std::string> objmateriallibraries(const std::string& bytes)
{
    std::vector<std::string> libraries;
    for (const std::string& line : objlines(objtext(bytes))) {
        size_t word = line.find_first_not_of(" \t");
        if (word == std::string::npos || line.compare(word, 6, "mtllib") != 0) continue;
        size_t name = line.find_first_not_of(" \t", word + 6);
        if (name != word + 6 && name != std::string::npos) libraries.push_back(line.substr(name));
    }
    return libraries;
}

std::string mtlproblem(const std::string& bytes)
{
    int materials = 0, number = 0;
    std::istringstream lines(bytes);
    for (std::string line; std::getline(lines, line);) {
        number++;
        if (line.size() > OBJ_MAXLINE) return TextFormat("line %d is longer than %zu bytes", number, OBJ_MAXLINE);
        size_t word = line.find_first_not_of(" \t");
        bool newmaterial = word != std::string::npos && line.compare(word, 6, "newmtl") == 0 &&
                           (line[word + 6] == ' ' || line[word + 6] == '\t');
        if (newmaterial && ++materials > OBJ_MAXMATERIALS)
            return TextFormat("it holds more than %d materials", OBJ_MAXMATERIALS);
    }
    return "";
}

// The OBJ text, then each material library it names, beside the model.
static std::string modelproblem(const std::string& path)
{
    std::string bytes = filebytes(path);
    std::string problem = objproblem(bytes);
    if (!problem.empty()) return problem;
    for (const std::string& library : objmateriallibraries(bytes)) {
        problem = mtlproblem(filebytes(besideresource(path, library)));
        if (!problem.empty()) return "its material library " + library + ": " + problem;
    }
    return "";
}

Model loadcheckedmodel(const char* path)
{
    std::string problem = modelproblem(path);
    if (problem.empty()) return LoadModel(path);
    error("model %s cannot be used: %s; nothing of it is drawn", path, problem.c_str());
    Model empty = {};
    empty.transform = MatrixIdentity();
    return empty;
}
