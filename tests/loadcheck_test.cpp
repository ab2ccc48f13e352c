// The checks made before raylib's loaders read a bitmap font descriptor, a TrueType font, an
// OBJ model and its materials, or a picture: what each refuses and why, what each leaves to
// raylib, and the real files.
#include "game/loadcheck.h"
#include "giffile.h"
#include "harness.h"
#include "pngfile.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>

using namespace harness;

namespace {

// One file's text and the exact sentence the check must give for it; an empty problem means the
// check lets the file through.
struct CheckCase {
    const char* name;
    std::string text;
    std::string problem;  // "" when the file may be loaded
};

// ---- Bitmap font descriptors -------------------------------------------------------------

const std::string HEADER =
    "info face=\"test\" size=8\ncommon lineHeight=8 base=7 scaleW=16 scaleH=16 pages=1\n"
    "page id=0 file=\"page.png\"\nchars count=2\n";
// Glyph A covers the page's top-left 8 x 8 and B its bottom-right, so B ends exactly on the 16 x
// 16 page's edge and moving it one pixel puts it outside.
const std::string GLYPHA = "char id=65 x=0 y=0 width=8 height=8 xoffset=0 yoffset=0 xadvance=8 page=0\n";
const std::string GLYPHB = "char id=66 x=8 y=8 width=8 height=8 xoffset=0 yoffset=0 xadvance=8 page=0\n";

// Builds a descriptor with both glyphs around the given common line, so only that line differs
// between cases.
std::string withcommon(const std::string& common)
{
    return "info face=\"test\" size=8\n" + common + "\npage id=0 file=\"page.png\"\nchars count=2\n" + GLYPHA + GLYPHB;
}

// Replaces the first occurrence only; from must be present, since a position of npos makes
// std::string::replace throw out_of_range.
std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    text.replace(text.find(from), from.size(), to);
    return text;
}

TEST(FontDescriptor, RefusesWhatRaylibWouldReadOutOfBounds)
{
    // page.png is written by a relative name beside dir/font.fnt, which names it as its one page.
    std::string dir = scratchdir();
    Image page = GenImageColor(16, 16, WHITE);
    ASSERT_TRUE(ExportImage(page, "page.png"));
    UnloadImage(page);
    std::string whole = HEADER + GLYPHA + GLYPHB;
    const CheckCase cases[] = {
        {"whole", whole, ""},
        {"empty", "", ""},
        {"a glyph line too few", HEADER + GLYPHA, "it ends before its 2 glyph lines do"},
        {"last line not ended", whole.substr(0, whole.size() - 1), "it ends before its 2 glyph lines do"},
        {"no common line", "info face=\"test\"\n", "it ends before its common line"},
        {"no lineHeight", withcommon("common base=7"), "its second line has no lineHeight"},
        {"common line short of numbers", withcommon("common lineHeight=8 base=7"), ""},
        {"no pages", withcommon("common lineHeight=8 base=7 scaleW=16 scaleH=16 pages=0"), "it has 0 pages"},
        {"two pages of no size", withcommon("common lineHeight=8 base=7 scaleW=0 scaleH=16 pages=2"),
         "its pages are 0 x 16"},
        {"page line without file", replaced(whole, "file=", "name="), "line 3 names no page file"},
        {"page file unquoted", replaced(whole, "file=\"page.png\"", "file=page.png"), ""},
        {"chars line without count", replaced(whole, "count=2", "number=2"), "line 4 has no glyph count"},
        {"no glyphs", replaced(whole, "count=2", "count=0"), "it counts 0 glyphs"},
        {"incomplete glyph", replaced(whole, " page=0\nchar id=66", "\nchar id=66"), "line 5 is not a complete glyph"},
        {"glyph past the right edge", replaced(whole, "id=66 x=8", "id=66 x=9"),
         "the glyph of line 6 lies outside its page picture"},
        {"glyph of negative width",
         replaced(whole, "width=8 height=8 xoffset=0 yoffset=0 xadvance=8 page=0\nchar",
                  "width=-1 height=8 xoffset=0 yoffset=0 xadvance=8 page=0\nchar"),
         "the glyph of line 5 lies outside its page picture"},
        {"glyph on a page beyond", replaced(whole, "xadvance=8 page=0\nchar", "xadvance=8 page=1\nchar"),
         "the glyph of line 5 lies outside its page picture"},
        {"unreadable page", replaced(whole, "page.png", "missing.png"), "its page missing.png cannot be read"},
    };
    for (const auto& c : cases) {
        writefile(dir + "/font.fnt", c.text);
        EXPECT_EQ(bmfontproblem(dir + "/font.fnt"), c.problem) << c.name;
    }
}

// Several pages are stacked into one canvas of scaleW x scaleH per page.
TEST(FontDescriptor, GlyphsOfLaterPagesLieInTheirPartOfTheCanvas)
{
    std::string dir = scratchdir();
    Image page = GenImageColor(16, 16, WHITE);
    ASSERT_TRUE(ExportImage(page, "page.png"));
    UnloadImage(page);
    std::string twopages =
        replaced(replaced(HEADER, "pages=1", "pages=2"), "chars", "page id=1 file=\"page.png\"\nchars");
    // Glyph B moved to page 1: at y=8 its 8 rows end on the canvas's last row, 32, and at y=9 one
    // row past it.
    std::string onsecond = replaced(GLYPHB, "page=0", "page=1");
    const CheckCase cases[] = {
        {"at the foot of the second page", twopages + GLYPHA + onsecond, ""},
        {"a row below it", twopages + GLYPHA + replaced(onsecond, "y=8 ", "y=9 "),
         "the glyph of line 7 lies outside its page picture"},
    };
    for (const auto& c : cases) {
        writefile(dir + "/font.fnt", c.text);
        EXPECT_EQ(bmfontproblem(dir + "/font.fnt"), c.problem) << c.name;
    }
}

TEST(FontDescriptor, TheGamesOwnFontPasses) { EXPECT_EQ(bmfontproblem(RESOURCES + "/fonts/dos.fnt"), ""); }

// ---- TrueType fonts ----------------------------------------------------------------------

std::string be16(uint32_t value) { return {static_cast<char>(value >> 8 & 0xff), static_cast<char>(value & 0xff)}; }
// Big-endian, as TrueType stores its numbers.
std::string be32(uint32_t value) { return be16(value >> 16) + be16(value & 0xffff); }

// A std::map keeps the tags sorted, so tables come out in tag order; "CFF " sorts before "cmap"
// because capital letters come first in ASCII.
typedef std::map<std::string, std::string> Tables;

// A font of the given tables, in tag order, each on a four-byte boundary; the file ends
// with the last table.
std::string fontof(const Tables& tables)
{
    // The 12-byte offset table: version 1.0, the table count, then three zero search fields.
    std::string directory = be32(0x00010000) + be16(static_cast<uint32_t>(tables.size())) + be16(0) + be16(0) + be16(0);
    std::string body;
    // Tables start right after the directory's 16-byte records; for the seven tables of fonttables
    // that is byte 124.
    uint32_t offset = static_cast<uint32_t>(12 + 16 * tables.size());
    for (const auto& [tag, table] : tables) {
        body += std::string((4 - body.size() % 4) % 4, '\0');
        // Each record is tag, a zero checksum, offset and length; the body is padded to four bytes
        // before each table but never after the last.
        directory += tag + be32(0) + be32(offset + static_cast<uint32_t>(body.size())) +
                     be32(static_cast<uint32_t>(table.size()));
        body += table;
    }
    return directory + body;
}

// A triangle: one contour of three on-curve points with two-byte coordinates.
std::string triangle(int16_t width = 500, int16_t height = 700)
{
    // The header: one contour and a box from 0, 0 to width, height; the points below stay the same
    // whatever the box.
    std::string outline =
        be16(1) + be16(0) + be16(0) + be16(static_cast<uint16_t>(width)) + be16(static_cast<uint16_t>(height));
    outline += be16(2) + be16(0);                   // last point of the contour, no instructions
    outline += std::string(3, '\x01');              // on curve, x and y as words
    // The points are thus (0, 0), (250, 700) and (500, 0).
    outline += be16(0) + be16(250) + be16(250);     // x steps
    outline += be16(0) + be16(700) + be16(0xfd44);  // y steps (the last -700)
    // The glyph is 29 bytes, padded to 30 because short loca offsets hold half the byte offset.
    return outline + std::string(outline.size() % 2, '\0');
}

// Two glyphs: 0 empty, 1 the given outline; every printable character but the space maps to
// glyph 1 (raylib would lose the bitmap of a space that has one).
Tables fonttables(const std::string& outline = triangle())
{
    std::string head(54, '\0');
    head.replace(18, 2, be16(1000));  // units per em; loca of short offsets at 50
    std::string hhea(36, '\0');
    // Ascent 800 and descent -200 at offset 4, and two long horizontal metrics at 34.
    hhea.replace(4, 4, be16(800) + be16(static_cast<uint16_t>(-200)));
    hhea.replace(34, 2, be16(2));
    // One encoding record pointing at a subtable at byte 12, just past the 4-byte header and the
    // 8-byte record.
    std::string cmap = be16(0) + be16(1) + be16(3) + be16(1) + be32(12);  // one record: Microsoft, Unicode BMP
    // Format 6: length 200, the 10 bytes of its header and 95 two-byte entries, for codes 32 to
    // 126.
    cmap += be16(6) + be16(10 + 95 * 2) + be16(0) + be16(32) + be16(95);
    // Code 32, the space, maps to the empty glyph 0.
    cmap += be16(0);
    for (int i = 1; i < 95; i++) cmap += be16(1);
    return {
        {"cmap", cmap},
        {"glyf", outline},
        {"head", head},
        {"hhea", hhea},
        {"hmtx", be16(500) + be16(0) + be16(600) + be16(0)},
        {"loca", be16(0) + be16(0) + be16(static_cast<uint32_t>(outline.size() / 2))},
        {"maxp", be32(0x00005000) + be16(2)},
    };
}

// Overwrites bytes of one table in a copy, so cases derive from the whole fixture without touching
// it.
Tables changed(Tables tables, const std::string& tag, size_t at, const std::string& bytes)
{
    tables[tag].replace(at, bytes.size(), bytes);
    return tables;
}

// A composite glyph 1 whose one part is glyph 1 itself.
std::string selfcomposite()
{
    // A contour count of -1 (0xffff) marks a composite; its one part names glyph 1, so following
    // the parts never reaches an outline.
    return be16(0xffff) + be16(0) + be16(0) + be16(500) + be16(700) + be16(0x0002) + be16(1) + be16(0) + be16(0);
}

TEST(TrueTypeFont, TheFixtureIsAFontRaylibReads)
{
    std::string font = fontof(fonttables());
    ASSERT_EQ(truetypeproblem(font), "");
    int count = 0;
    GlyphInfo* glyphs = LoadFontData(reinterpret_cast<const unsigned char*>(font.data()), static_cast<int>(font.size()),
                                     32, nullptr, 95, FONT_DEFAULT, &count);
    ASSERT_NE(glyphs, nullptr);
    EXPECT_EQ(count, 94);
    const GlyphInfo* a =
        std::find_if(glyphs, glyphs + count, [](const GlyphInfo& glyph) { return glyph.value == 'A'; });
    ASSERT_NE(a, glyphs + count);
    EXPECT_GT(a->image.width, 0) << "the triangle was drawn";
    UnloadFontData(glyphs, count);
}

TEST(TrueTypeFont, RefusesWhatStbTrueTypeWouldReadOutOfBounds)
{
    Tables whole = fonttables();
    // numberOfHMetrics 1 with a 4-byte hmtx leaves no room for the 2 bytes glyph 1 still needs.
    Tables nocmap = whole, postscript = whole, shortmetrics = changed(whole, "hhea", 34, be16(1));
    shortmetrics["hmtx"] = be16(500) + be16(0);  // glyph 1's side bearing would follow
    nocmap.erase("cmap");
    postscript.erase("glyf");
    postscript["CFF "] = std::string(16, '\0');
    // 0xff38 is -200, the descent itself; cmap bytes at 18 set first code 0 and 200 entries, 400
    // bytes where the subtable has 200; loca 400 ends glyph 1 at byte 800 of 30, and loca 20
    // starts it at 40, past its end at 30.
    const CheckCase cases[] = {
        {"empty", "", ""},
        {"a few bytes", std::string("\x00\x01\x00", 3), "it is too short to be a font"},
        {"not a font", "This is no font, only a line of text.", "it is not a TrueType font"},
        {"directory past the end", be32(0x00010000) + be16(40) + std::string(6, '\0'),
         "its table directory runs past the end of the file"},
        {"no character map", fontof(nocmap), ""},
        {"PostScript outlines", fontof(postscript), "it has PostScript outlines, not TrueType ones"},
        {"ascent as descent", fontof(changed(whole, "hhea", 4, be16(0xff38))), "its ascent and descent are the same"},
        {"no horizontal metrics", fontof(changed(whole, "hhea", 34, be16(0))), "it has no horizontal metrics"},
        {"one long metric, then side bearings", fontof(changed(whole, "hhea", 34, be16(1))), ""},
        {"no side bearing for glyph 1", fontof(shortmetrics), "the metrics of glyph 1 run past the hmtx table"},
        {"character map past its table", fontof(changed(whole, "cmap", 18, be16(0) + be16(200))),
         "its character map runs past its table"},
        {"glyph outside glyf", fontof(changed(whole, "loca", 4, be16(400))), "glyph 1 lies outside the glyf table"},
        {"glyph offsets backwards", fontof(changed(whole, "loca", 2, be16(20))), "glyph 1 lies outside the glyf table"},
        {"points past the outline", fontof(fonttables(triangle().replace(10, 2, be16(40)))),
         "glyph 1 runs past its outline"},
        {"contours backwards", fontof(fonttables(triangle().replace(0, 2, be16(2)))), "glyph 1 runs past its outline"},
        {"glyph made of itself", fontof(fonttables(selfcomposite())), "glyph 1 is made of too many nested parts"},
        {"a glyph a million pixels wide",
         fontof(changed(fonttables(triangle(32767, 32767)), "hhea", 4, be16(1) + be16(0))),
         "glyph 1 is 1048544 x 1048544 pixels"},
        {"a glyph box drawn backwards", fontof(fonttables(triangle(-500, 700))), "glyph 1 is -16 x 23 pixels"},
    };
    // Contour ends at offset 10 set to 40 ask for 41 points of a 3-point outline; a contour count
    // of 2 reads the instruction length 0 as a second end, before the first. The expected sizes
    // equal the box times 32 over ascent minus descent: 32767 × 32 / 1 is 1048544, -500 × 32 /
    // 1000 is -16.
    for (const auto& c : cases) EXPECT_EQ(truetypeproblem(c.text), c.problem) << c.name;
}

// Tables are not padded after the last, so every shorter length cuts into the directory or a
// table, and each such cut must be refused.
TEST(TrueTypeFont, EveryCutOfAFontIsRefused)
{
    std::string font = fontof(fonttables());
    for (size_t length = 1; length < font.size(); length++)
        EXPECT_NE(truetypeproblem(font.substr(0, length)), "") << "cut at " << length << " of " << font.size();
}

TEST(TrueTypeFont, TheGamesOwnFontPasses)
{
    EXPECT_EQ(truetypeproblem(readfile(RESOURCES + "/fonts/kipsynth.ttf")), "");
}

// ---- OBJ models --------------------------------------------------------------------------

const std::string TRIANGLE = "o ground\nv 0 0 0\nv 1 0 0\nv 0 0 1\n";

TEST(ObjModel, RefusesFacesOfWhatTheModelLacksAndLinesRaylibCannotHold)
{
    const CheckCase cases[] = {
        {"empty", "", ""},
        {"a triangle", TRIANGLE + "f 1 2 3\n", ""},
        {"corners counted back", TRIANGLE + "f -3 -2 -1\n", ""},
        {"faces before their vertices", "f 1 2 3\n" + TRIANGLE, ""},
        {"texture coordinates and normals", TRIANGLE + "vt 0 0\nvn 0 1 0\nf 1/1/1 2/1/1 3/1/1\nf 1//1 2//1 3//1\n", ""},
        {"windows line ends", "v 0 0 0\r\nv 1 0 0\r\nv 0 0 1\r\nf 1 2 3\r\n", ""},
        {"seven corners", TRIANGLE + "f 1 2 3 1 2 3 1\n", ""},
        {"text after a zero byte", TRIANGLE + "f 1 2 3\n" + std::string(1, '\0') + "f 7 8 9\n", ""},
        {"a vertex beyond", TRIANGLE + "f 1 2 4\n", "line 5 names vertex 4 of 3"},
        {"counted back too far", TRIANGLE + "f -4 -2 -1\n", "line 5 names vertex -4 of 3"},
        {"vertex 0 of none", "f 0 0 0\n", "line 1 names vertex 0 of 0"},
        {"an empty texture coordinate", TRIANGLE + "f 1/ 2/ 3/\n", "line 5 names texture coordinate 0 of 0"},
        {"a normal beyond", TRIANGLE + "vn 0 1 0\nf 1//1 2//1 3//2\n", "line 6 names normal 2 of 1"},
        {"eight corners", TRIANGLE + "f 1 2 3 1 2 3 1 2\n", "line 5 has a face of more than 7 corners"},
        {"an index too big", TRIANGLE + "f 1 2 99999999999\n", "line 5 has an index too big for a number"},
        {"a zero byte first", std::string(1, '\0') + TRIANGLE, "it starts with a zero byte"},
        {"two carriage returns", TRIANGLE + "\r\rf 1 2 3\n", "it has two carriage returns in a row"},
        {"a line of 4095 bytes", "#" + std::string(4094, 'x') + "\n" + TRIANGLE, ""},
        {"a line of 4096 bytes", "#" + std::string(4095, 'x') + "\n" + TRIANGLE, "line 1 is longer than 4095 bytes"},
    };
    // A '#' and 4094 x make a 4095-byte line, the longest that passes; negative indices count back
    // from the last vertex, so -4 of 3 reaches before the first.
    for (const auto& c : cases) EXPECT_EQ(objproblem(c.text), c.problem) << c.name;
}

TEST(ObjModel, RefusesMoreVerticesOrFacesThanAnyGround)
{
    auto repeated = [](const std::string& line, int count) {
        std::string text;
        for (int i = 0; i < count; i++) text += line;
        return text;
    };
    // 1 << 18 is 262144, the most of each kind of vertex and of faces; kinds are counted apart, so
    // a normal more is refused just as a vertex more is.
    const int MOST = 1 << 18;
    const CheckCase cases[] = {
        {"as many vertices as may be", repeated("v 0 0 0\n", MOST), ""},
        {"a vertex more", repeated("v 0 0 0\n", MOST + 1), "it has more than 262144 vertices of a kind"},
        {"a normal more", repeated("vn 0 1 0\n", MOST + 1), "it has more than 262144 vertices of a kind"},
        {"as many faces as may be", TRIANGLE + repeated("f 1 2 3\n", MOST), ""},
        {"a face more", TRIANGLE + repeated("f 1 2 3\n", MOST + 1), "it has more than 262144 faces"},
    };
    for (const auto& c : cases) EXPECT_EQ(objproblem(c.text), c.problem) << c.name;
}

// Two lines per material: newmtl with a numbered name, and a colour.
std::string materials(int count)
{
    std::string text;
    for (int i = 0; i < count; i++) text += "newmtl stone" + std::to_string(i) + "\nKd 0.5 0.5 0.5\n";
    return text;
}

TEST(ObjMaterials, RefusesMoreMaterialsThanRaylibCanIndex)
{
    // Only a newmtl word followed by a name counts, after spaces or tabs: the two indented ones
    // plus five make 7, while newmtlx, a bare newmtl and a comment add none to six. "newmtl " and
    // 4089 x make 4096 bytes, one over.
    const CheckCase cases[] = {
        {"empty", "", ""},
        {"six materials", materials(6), ""},
        {"seven materials", materials(7), "it holds more than 6 materials"},
        {"thirty-six materials", materials(36), "it holds more than 6 materials"},
        {"indented, with tabs", "  newmtl a\n\tnewmtl\tb\n" + materials(5), "it holds more than 6 materials"},
        {"words that only start alike", "newmtlx a\nnewmtl\n# newmtl b\n" + materials(6), ""},
        {"a name longer than raylib's buffer", "newmtl " + std::string(4089, 'x') + "\n",
         "line 1 is longer than 4095 bytes"},
    };
    for (const auto& c : cases) EXPECT_EQ(mtlproblem(c.text), c.problem) << c.name;
}

// raylib reads the material library the model names, beside the model; a model that names
// one of too many materials is refused as a whole, and one without a library is loaded.
TEST(ObjMaterials, TheModelsLibraryIsReadBesideIt)
{
    startgame();  // a model is loaded into the graphics context
    std::string dir = scratchdir();
    std::string model = TRIANGLE + "f 1 2 3\n";
    writefile(dir + "/many.mtl", materials(36));
    writefile(dir + "/few.mtl", materials(2));
    const CheckCase cases[] = {
        {"no library", model, ""},
        {"a library of few", "mtllib few.mtl\n" + model, ""},
        {"a library that is missing", "mtllib none.mtl\n" + model, ""},
        {"a library of many", "mtllib many.mtl\n" + model,
         "its material library many.mtl: it holds more than 6 materials"},
        {"the last of two libraries", "mtllib few.mtl\nmtllib many.mtl\n" + model,
         "its material library many.mtl: it holds more than 6 materials"},
    };
    // A refused model comes back with no meshes and is unloaded like a loaded one; a missing
    // library is no refusal, and many.mtl refuses the model even after few.mtl.
    for (const auto& c : cases) {
        writefile(dir + "/model.obj", c.text);
        Model loaded = loadcheckedmodel((dir + "/model.obj").c_str());
        EXPECT_EQ(loaded.meshCount > 0, c.problem.empty()) << c.name;
        UnloadModel(loaded);
    }
}

TEST(ObjModel, TheGamesOwnModelPasses) { EXPECT_EQ(objproblem(readfile(RESOURCES + "/models/world.obj")), ""); }

// ---- Pictures ----------------------------------------------------------------------------

TEST(Picture, RefusesPicturesThatDecodeToMoreThanTheCeiling)
{
    // The ceiling is 16777216, 4096 x 4096, so 4097 x 4096 is over; a PNG cut at 20 bytes lacks
    // its height and passes. A GIF is judged by all its frames together: 30 frames of 1024 x 768
    // are 23592960 pixels, over though each is small.
    const CheckCase cases[] = {
        {"empty", "", ""},
        {"not a picture", "a picture, honestly", ""},
        {"a PNG cut in its header", headeronlypng(30000, 30000).substr(0, 20), ""},
        {"a PNG of 4096 x 4096", headeronlypng(4096, 4096), ""},
        {"a PNG of 4097 x 4096", headeronlypng(4097, 4096),
         "it is 4097 x 4096 pixels, more than the 16777216 a picture may have"},
        {"a PNG of 30000 x 30000", headeronlypng(30000, 30000),
         "it is 30000 x 30000 pixels, more than the 16777216 a picture may have"},
        {"a PNG of the widest header", headeronlypng(0xffffffff, 0xffffffff),
         "it is 4294967295 x 4294967295 pixels, more than the 16777216 a picture may have"},
        {"a PNG one pixel high and very wide", headeronlypng(1 << 25, 1),
         "it is 33554432 x 1 pixels, more than the 16777216 a picture may have"},
        {"a GIF of one frame", onepixelframesgif(4096, 4096, 1), ""},
        {"a GIF of one frame, too big", onepixelframesgif(8192, 4096, 1),
         "it is 8192 x 4096 pixels, more than the 16777216 a picture may have"},
        {"a GIF of 16 frames, as the sky", onepixelframesgif(360, 240, 16), ""},
        {"a GIF of 700 frames of 1024 x 768", onepixelframesgif(1024, 768, 700),
         "its 700 frames of 1024 x 768 are 550502400 pixels, more than the 16777216 a picture may have"},
        {"a GIF cut in its frames", onepixelframesgif(1024, 768, 700).substr(0, 5000),
         "its 333 frames of 1024 x 768 are 261881856 pixels, more than the 16777216 a picture may have"},
        {"a GIF of 30 frames of 1024 x 768", onepixelframesgif(1024, 768, 30),
         "its 30 frames of 1024 x 768 are 23592960 pixels, more than the 16777216 a picture may have"},
    };
    // With a 19-byte head and 15-byte frames, as the next test cuts them, 19 + 332 × 15 is 4999,
    // so 5000 bytes keep the first byte of frame 333, and that frame is counted.
    for (const auto& c : cases) EXPECT_EQ(pictureproblem(c.text), c.problem) << c.name;
}

// Extensions before a frame (delays, comments) are blocks of their own, and a colour table
// of a frame's own lies between its descriptor and its pixels: none of them is a frame.
TEST(Picture, CountsOnlyTheFramesOfAGif)
{
    // Four frames of 2048 x 2048 are 16777216 pixels, the ceiling itself, so a fifth tips it over.
    std::string gif = onepixelframesgif(2048, 2048, 4);  // exactly as many pixels as may be
    // Bytes 19 to 33 are the GIF's first frame, reused to add frames.
    std::string frame = gif.substr(19, 15);
    // 0x21 starts an extension, 0xf9 a graphic control one and 0xfe a comment; the comment's data
    // bytes are 0x2c, the byte that starts a frame, and must not count as one.
    std::string delay("\x21\xf9\x04\x00\x05\x00\x00\x00", 8), comment("\x21\xfe\x03\x2c\x2c\x2c\x00", 7);
    // Byte 9 of the descriptor, 0x81, announces a local table of 4 colours, 12 bytes, all 0x2c,
    // which must be skipped rather than read as frames.
    std::string owntable = frame.substr(0, 9) + '\x81' + std::string(12, '\x2c') + frame.substr(10);
    // 0x3b is the trailer: frames are added just before it, and those after it are not counted.
    const CheckCase cases[] = {
        {"four frames", gif, ""},
        {"a fifth frame", gif.substr(0, gif.size() - 1) + frame + "\x3b",
         "its 5 frames of 2048 x 2048 are 20971520 pixels, more than the 16777216 a picture may have"},
        {"a delay and a comment before the fifth", gif.substr(0, gif.size() - 1) + delay + comment + frame + "\x3b",
         "its 5 frames of 2048 x 2048 are 20971520 pixels, more than the 16777216 a picture may have"},
        {"a comment of descriptor bytes instead", gif.substr(0, gif.size() - 1) + comment + "\x3b", ""},
        {"a colour table of its own", gif.substr(0, 19) + owntable + gif.substr(34), ""},
        {"frames after the trailer", gif + frame + frame, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(pictureproblem(c.text), c.problem) << c.name;
}

TEST(Picture, TheGamesOwnPicturesPass)
{
    for (const char* picture : {"images/sky.gif", "images/sky.png", "images/coolworld.png", "images/tilesheet.png",
                                "images/menubar.png", "fonts/dos.png", "defaultplayer/player.png"})
        EXPECT_EQ(pictureproblem(readfile(RESOURCES + "/" + picture)), "") << picture;
}

// A refused picture stands as a missing one does: nothing loaded, no frames.
TEST(Picture, ARefusedPictureIsNotDecoded)
{
    std::string dir = scratchdir();
    writefile(dir + "/sky.gif", onepixelframesgif(1024, 768, 700));
    writefile(dir + "/map.png", headeronlypng(30000, 30000));
    // frames starts at -1, so the 0 after the refused load shows it was written.
    int frames = -1;
    Image animation = loadcheckedanimation((dir + "/sky.gif").c_str(), &frames);
    EXPECT_EQ(animation.data, nullptr);
    EXPECT_EQ(frames, 0);
    Image still = loadcheckedimage((dir + "/map.png").c_str());
    EXPECT_EQ(still.data, nullptr);
    // A 4 x 4 GIF of 3 frames is under the ceiling and loads with its frame count.
    writefile(dir + "/small.gif", onepixelframesgif(4, 4, 3));
    animation = loadcheckedanimation((dir + "/small.gif").c_str(), &frames);
    EXPECT_NE(animation.data, nullptr);
    EXPECT_EQ(frames, 3);
    UnloadImage(animation);
}

}  // namespace
