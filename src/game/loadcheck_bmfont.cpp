// loadcheck_bmfont: bitmap font descriptors (text .fnt) checked before raylib loads them.
// See loadcheck.h.
//
// raylib reads a descriptor's lines past the end of its text when the last one does not
// end in time, and cuts each glyph out of the page picture wherever the descriptor says,
// without a look at the picture's size.
#include "loadcheck.h"

#include <algorithm>
#include <cstdio>
#include <string>

static const int FNT_LINE = 256;    // raylib's line buffer: longer lines are cut at 255 bytes
static const int FNT_MAXPAGES = 8;  // raylib reads at most this many pages
static const int FNT_MAXPAGESIDE = 16384;

// The lines of a descriptor as raylib reads them: up to 255 bytes or to a line feed, then
// one byte more. raylib looks for the line feed without stopping at the end of the text, so
// a line that the text does not end in time is read past it; next refuses to read one.
class descriptorlines {
public:
    explicit descriptorlines(const std::string& descriptor) : text(descriptor) {}

    bool next(std::string& line)
    {
        size_t count = 0;
        for (; count < FNT_LINE - 1; count++) {
            size_t at = position + count;
            if (at > text.size()) return false;  // past the text and the zero that ends it
            if (at < text.size() && text[at] == '\n') break;
        }
        line = text.substr(position, count);
        line = line.substr(0, line.find('\0'));  // what raylib's string functions see
        position += count + 1;
        number++;
        return true;
    }

    int number = 0;  // of the line read last, from 1

private:
    const std::string& text;
    size_t position = 0;
};

// The part of line from the first key on, or nullptr when the line lacks it: raylib scans
// from there and crashes without it.
static const char* fromkey(const std::string& line, const char* key)
{
    size_t at = line.find(key);
    return at == std::string::npos ? nullptr : line.c_str() + at;
}

// Glyphs are cut out of the first page picture as decoded (or, with several pages, out of
// a canvas of scaleW x scaleH per page) without a look at its size.
struct fontcanvas {
    bool readable;
    long long width, height;
};

static fontcanvas pagecanvas(const std::string& path, const std::string& firstpage, int pages, int pagewidth,
                             int pageheight)
{
    Image image = LoadImage(besideresource(path, firstpage).c_str());
    fontcanvas canvas = {image.data != nullptr, image.width, image.height};
    UnloadImage(image);
    if (pages > 1) canvas = {canvas.readable, pagewidth, static_cast<long long>(pageheight) * pages};
    return canvas;
}

static std::string glyphsproblem(descriptorlines& lines, int count, const fontcanvas& canvas, int pageheight)
{
    std::string line;
    for (int i = 0; i < count; i++) {
        if (!lines.next(line)) return TextFormat("it ends before its %d glyph lines do", count);
        int id, x, y, width, height, xoffset, yoffset, xadvance, page;
        int read =
            sscanf(line.c_str(), "char id=%i x=%i y=%i width=%i height=%i xoffset=%i yoffset=%i xadvance=%i page=%i",
                   &id, &x, &y, &width, &height, &xoffset, &yoffset, &xadvance, &page);
        if (read != 9) return TextFormat("line %d is not a complete glyph", lines.number);
        long long top = y + static_cast<long long>(pageheight) * page;
        if (x < 0 || top < 0 || width < 0 || height < 0 || x + static_cast<long long>(width) > canvas.width ||
            top + height > canvas.height)
            return TextFormat("the glyph of line %d lies outside its page picture", lines.number);
    }
    return "";
}

std::string bmfontproblem(const std::string& path)
{
    std::string text = filebytes(path);
    if (text.empty()) return "";
    descriptorlines lines(text);
    std::string line;
    if (!lines.next(line) || !lines.next(line)) return "it ends before its common line";
    const char* common = fromkey(line, "lineHeight");
    if (!common) return "its second line has no lineHeight";
    int lineheight = 0, base = 0, pagewidth = 0, pageheight = 0, pages = 1;
    if (sscanf(common, "lineHeight=%i base=%i scaleW=%i scaleH=%i pages=%i", &lineheight, &base, &pagewidth,
               &pageheight, &pages) < 4)
        return "";  // raylib gives up on it by itself
    if (pages < 1) return TextFormat("it has %d pages", pages);
    pages = std::min(pages, FNT_MAXPAGES);
    if (pages > 1 && (pagewidth < 1 || pagewidth > FNT_MAXPAGESIDE || pageheight < 1 || pageheight > FNT_MAXPAGESIDE))
        return TextFormat("its pages are %d x %d", pagewidth, pageheight);

    std::string firstpage;
    for (int i = 0; i < pages; i++) {
        if (!lines.next(line)) return "it ends before its page lines do";
        const char* file = fromkey(line, "file");
        if (!file) return TextFormat("line %d names no page file", lines.number);
        char name[129] = {};
        if (sscanf(file, "file=\"%128[^\"]\"", name) < 1) return "";
        if (i == 0) firstpage = name;
        std::string pageproblem = pictureproblem(filebytes(besideresource(path, name)));
        if (!pageproblem.empty()) return TextFormat("its page %s cannot be used: %s", name, pageproblem.c_str());
    }
    if (!lines.next(line)) return "it ends before its chars line";
    const char* chars = fromkey(line, "count");
    if (!chars) return TextFormat("line %d has no glyph count", lines.number);
    int count = 0;
    if (sscanf(chars, "count=%i", &count) < 1) return "";
    if (count < 1) return TextFormat("it counts %d glyphs", count);
    // raylib would still cut every glyph out of a page it could not read, copying from nowhere.
    fontcanvas canvas = pagecanvas(path, firstpage, pages, pagewidth, pageheight);
    if (!canvas.readable) return TextFormat("its page %s cannot be read", firstpage.c_str());
    return glyphsproblem(lines, count, canvas, pageheight);
}
