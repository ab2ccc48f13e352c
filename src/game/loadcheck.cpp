// loadcheck: what the checks of every format share: reading a resource's bytes, the loading
// of a checked font, and raylib's own file reads routed through readresource. See
// loadcheck.h; each format's check is in a file of its own (loadcheck_bmfont,
// loadcheck_truetype, loadcheck_obj, loadcheck_picture).
#include "loadcheck.h"

#include "../term.h"

#include <cstring>
#include <string>

// The largest resource the game reads: its biggest, the painted map, is a few megabytes,
// and raylib counts a file's bytes in an int.
static const size_t MAXRESOURCEBYTES = 256 << 20;

fileread readresource(const std::string& path, std::string& bytes, std::string& why)
{
    return readregularfile(path, MAXRESOURCEBYTES, true, bytes, why);
}

std::string filebytes(const std::string& path)
{
    std::string bytes, why;
    readresource(path, bytes, why);
    return bytes;
}

std::string besideresource(const std::string& path, const std::string& name)
{
    return std::string(GetDirectoryPath(path.c_str())) + "/" + name;
}

//----------------------------------------------------------------------------------------
// Fonts of either kind
//----------------------------------------------------------------------------------------

Font loadcheckedfont(const char* path)
{
    std::string problem;
    if (IsFileExtension(path, ".fnt")) problem = bmfontproblem(path);
    else if (IsFileExtension(path, ".ttf")) problem = truetypeproblem(filebytes(path));
    if (problem.empty()) return LoadFont(path);
    error("font %s cannot be used: %s; raylib's default font stands in", path, problem.c_str());
    return GetFontDefault();
}

//----------------------------------------------------------------------------------------
// raylib's file reads
//----------------------------------------------------------------------------------------

// raylib's own words for a file that is missing or empty, and for one it read.
struct readwords {
    const char *missing, *empty, *read;
};
static const readwords DATAWORDS = {"Failed to open file", "Failed to read file", "File loaded successfully"};
static const readwords TEXTWORDS = {"Failed to open text file", "Failed to read text file",
                                    "Text file loaded successfully"};

// A resource's bytes for raylib, in memory of its own allocator, with one zero byte after
// them; nullptr, and a line that says why, when there are none.
static char* rayliballocated(const char* path, const readwords& words, int* size)
{
    std::string bytes, why;
    fileread result = readresource(path, bytes, why);
    if (result == fileread::missing) {
        TraceLog(LOG_WARNING, "FILEIO: [%s] %s", path, words.missing);
    } else if (result != fileread::done) {
        error("%s %s: not read", path, why.c_str());
    } else if (bytes.empty()) {
        TraceLog(LOG_WARNING, "FILEIO: [%s] %s", path, words.empty);
    } else {
        char* copy = static_cast<char*>(MemAlloc(static_cast<unsigned>(bytes.size() + 1)));
        memcpy(copy, bytes.data(), bytes.size());
        TraceLog(LOG_INFO, "FILEIO: [%s] %s", path, words.read);
        if (size) *size = static_cast<int>(bytes.size());
        return copy;
    }
    return nullptr;
}

static unsigned char* loadresourcedata(const char* path, int* size)
{
    *size = 0;
    return reinterpret_cast<unsigned char*>(rayliballocated(path, DATAWORDS, size));
}

static char* loadresourcetext(const char* path) { return rayliballocated(path, TEXTWORDS, nullptr); }

void readresourcesregularonly()
{
    SetLoadFileDataCallback(loadresourcedata);
    SetLoadFileTextCallback(loadresourcetext);
}
