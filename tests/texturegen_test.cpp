// The animated tiles and the sky: colour rules, which pixels each pass paints, the road
// verges, the sky's bands and day colour, and determinism.
#include "game/scenes/world/_render.h"
#include "game/scenes/world/_texturegen.h"
#include "game/scenes/world/tiles.h"
#include "game/scenes/world/world.h"
#include "harness.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>
#include <vector>

using namespace harness;

namespace {

std::string describe(Color c) { return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b); }

bool samergb(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

TEST(TextureColours, Grass)
{
    struct {
        float v;
        Color expected;
    } cases[] = {
        {1.5f, {111, 255, 122, 255}}, {0.98f, {111, 255, 122, 255}}, {0.54f, {83, 205, 91, 255}},
        {0.1f, {55, 156, 60, 255}},   {0.05f, {37, 133, 39, 255}},   {0.0f, {20, 110, 18, 255}},
        {-0.3f, {20, 110, 18, 255}},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(samergb(grasscolor(c.v), c.expected)) << c.v << ": " << describe(grasscolor(c.v));
}

TEST(TextureColours, FourStops)
{
    struct {
        float n;
        const gradient* stops;
        Color expected;
    } cases[] = {
        {-1.0f, &water, {100, 150, 200, 255}}, {0.09f, &water, {100, 150, 200, 255}},
        {0.1f, &water, {100, 150, 200, 255}},  {0.38f, &water, {162, 205, 255, 255}},
        {0.48f, &water, {208, 230, 255, 255}}, {0.58f, &water, {255, 255, 255, 255}},
        {0.98f, &water, {162, 205, 255, 255}}, {2.0f, &water, {162, 205, 255, 255}},
        {0.0f, &lava, {130, 26, 0, 255}},      {0.58f, &lava, {255, 180, 180, 255}},
        {0.99f, &lava, {223, 66, 0, 255}},
    };
    for (const auto& c : cases) {
        Color got = stopcolor(c.n, *c.stops);
        EXPECT_TRUE(samergb(got, c.expected)) << c.n << ": " << describe(got);
    }
}

// A 256 x 256 sheet of one colour, with marked pixels in the first road tile.
Image fixturesheet()
{
    Image image = GenImageColor(256, 256, {10, 20, 30, 255});
    ImageDrawPixel(&image, 12 * 16 + 0, 16 + 0, VERGE);                            // a verge
    ImageDrawPixel(&image, 12 * 16 + 1, 16 + 0, {0, 255, 1, 255});                 // almost a verge
    ImageDrawPixel(&image, 12 * 16 + 2, 16 + 0, {77, 77, 77, PAINTEDVERGEALPHA});  // a verge painted before
    ImageDrawPixel(&image, 16 + 3, 5, {10, 20, 30, 200});                          // grass with its own alpha
    return image;
}

Color sheetcolor(int x, int y)
{
    const unsigned char* pixel = static_cast<unsigned char*>(sheet.data) + (y * sheet.width + x) * 4;
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

class TexturePasses : public ::testing::Test {
protected:
    void SetUp() override
    {
        startgame(fixtureresources({{"shaders", RESOURCES + "/shaders"}}));
        UnloadImage(sheet);
        sheet = fixturesheet();
    }
};

TEST_F(TexturePasses, PaintOnlyTheirTilesAndTheRoadVerges)
{
    updatetextures();
    int changedgrass = 0, changedwater = 0, changedlava = 0;
    for (int py = 0; py < 256; py++) {
        for (int px = 0; px < 256; px++) {
            Color now = sheetcolor(px, py);
            bool untouched = samergb(now, {10, 20, 30, 255}) && now.a == 255;
            if (px >= 16 && px < 32 && py < 16) {
                changedgrass += !samergb(now, {10, 20, 30, 255});
                EXPECT_EQ(now.a, px == 19 && py == 5 ? 200 : 255) << "grass keeps its alpha";
            } else if (px >= 240 && py >= 240) {
                changedwater += !untouched;
                EXPECT_EQ(now.a, 255);
            } else if (px >= 224 && px < 240 && py >= 240) {
                changedlava += !untouched;
            } else if (py == 16 && px >= 192 && px <= 194) {
                continue;  // the marked road pixels, checked below
            } else {
                ASSERT_TRUE(untouched) << "pixel " << px << ", " << py << " is " << describe(now);
            }
        }
    }
    EXPECT_EQ(changedgrass, 256);
    EXPECT_EQ(changedwater, 256);
    EXPECT_EQ(changedlava, 256);

    Color verge = sheetcolor(192, 16), almost = sheetcolor(193, 16), painted = sheetcolor(194, 16);
    EXPECT_FALSE(samergb(verge, VERGE));
    EXPECT_EQ(verge.a, PAINTEDVERGEALPHA);
    EXPECT_TRUE(samergb(almost, {0, 255, 1, 255}));
    EXPECT_EQ(almost.a, 255);
    EXPECT_FALSE(samergb(painted, {77, 77, 77, 255}));
    EXPECT_EQ(painted.a, PAINTEDVERGEALPHA);
    // The verge takes the colour of the grass pixel at the same place in its tile.
    EXPECT_TRUE(samergb(verge, sheetcolor(16, 0)));
}

TEST_F(TexturePasses, TheSheetReachesItsTexture)
{
    updatetextures();
    EXPECT_EQ(tilesheet.width, 256);
    EXPECT_EQ(tilesheet.format, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
    Image uploaded = LoadImageFromTexture(tilesheet);
    ASSERT_EQ(uploaded.width, 256);
    EXPECT_EQ(memcmp(uploaded.data, sheet.data, 256 * 256 * 4), 0);
    UnloadImage(uploaded);
}

// The texels of one mipmap level of a texture, read back from the driver.
std::vector<Color> mipmaplevel(const Texture2D& texture, int level)
{
    typedef void (*bindtexture)(unsigned target, unsigned id);
    typedef void (*getteximage)(unsigned target, int level, unsigned format, unsigned type, void* pixels);
    const unsigned TEXTURE_2D = 0x0DE1, RGBA = 0x1908, UNSIGNED_BYTE = 0x1401;
    auto bind = reinterpret_cast<bindtexture>(glfwGetProcAddress("glBindTexture"));
    auto get = reinterpret_cast<getteximage>(glfwGetProcAddress("glGetTexImage"));
    std::vector<Color> texels(static_cast<size_t>(texture.width >> level) * (texture.height >> level));
    bind(TEXTURE_2D, texture.id);
    get(TEXTURE_2D, level, RGBA, UNSIGNED_BYTE, texels.data());
    bind(TEXTURE_2D, 0);
    return texels;
}

// The ground reads each cell's mean colour from the sheet's mipmaps, at the level where a
// 16-texel cell is one texel: after every tick it holds the means of the cells just painted.
TEST_F(TexturePasses, EveryTickSendsTheMeansOfTheCellsWithTheSheet)
{
    const int CELLS = SHEETCOLUMNS, CELLLEVEL = 4, ROUNDING = 2;  // four halvings, each rounded
    const int CELL = 1 << CELLLEVEL;                              // texels to a cell's edge
    for (int tick = 0; tick < 2; tick++) {
        SCOPED_TRACE(testing::Message() << "tick " << tick);
        updatetextures();
        std::vector<Color> means = mipmaplevel(tilesheet, CELLLEVEL);
        ASSERT_EQ(means.size(), static_cast<size_t>(CELLS * CELLS));
        for (int cy = 0; cy < CELLS; cy++)
            for (int cx = 0; cx < CELLS; cx++) {
                int sum[3] = {0, 0, 0};
                for (int y = 0; y < CELL; y++)
                    for (int x = 0; x < CELL; x++) {
                        Color c = sheetcolor(cx * CELL + x, cy * CELL + y);
                        sum[0] += c.r, sum[1] += c.g, sum[2] += c.b;
                    }
                Color mean = means[cy * CELLS + cx];
                const int got[3] = {mean.r, mean.g, mean.b};
                for (int k = 0; k < 3; k++)
                    ASSERT_NEAR(got[k], sum[k] / 256.0, ROUNDING) << "cell " << cx << "," << cy << " channel " << k;
            }
    }
}

// The sheet's levels as making the whole chain anew gives them: each texel of a level the
// rounded mean of 2 x 2 texels of the level before, down to the level of one texel a cell.
std::vector<std::vector<Color>> wholechain(const Image& image, int levels)
{
    std::vector<std::vector<Color>> chain(1);
    const Color* pixels = static_cast<const Color*>(image.data);
    chain[0].assign(pixels, pixels + image.width * image.height);
    for (int level = 1, width = image.width, height = image.height; level < levels; level++) {
        const std::vector<Color>& above = chain.back();
        std::vector<Color> below;
        for (int line = 0; line < height / 2; line++)
            for (int x = 0; x < width / 2; x++) {
                const Color quad[4] = {above[2 * line * width + 2 * x], above[2 * line * width + 2 * x + 1],
                                       above[(2 * line + 1) * width + 2 * x],
                                       above[(2 * line + 1) * width + 2 * x + 1]};
                auto mean = [&quad](unsigned char Color::*channel) {
                    return static_cast<unsigned char>(
                        (quad[0].*channel + quad[1].*channel + quad[2].*channel + quad[3].*channel + 2) / 4);
                };
                below.push_back({mean(&Color::r), mean(&Color::g), mean(&Color::b), mean(&Color::a)});
            }
        chain.push_back(below);
        width /= 2;
        height /= 2;
    }
    return chain;
}

// A tick halves again only the cells it repainted and sends the whole chain up. After any
// number of ticks, and after the sheet is swapped for another altitude's (whose texture may
// take the old one's id), every level of the texture holds what making the whole chain from
// the painted sheet gives: a level or a cell left out, or levels of the sheet before, would
// show here.
TEST(SheetMipmaps, EveryLevelIsWhatAWholeRebuildGives)
{
    // A 256-texel sheet halves down to 1 x 1: the chain is complete, as OpenGL ES (a browser)
    // needs it to be, past the fifth level, where one texel is one 16-texel cell.
    const int LEVELS = 9;
    startgame();
    const struct {
        const char* step;
        const char* sheetfile;  // swapped for this one first, as climbing does
        int ticks;
    } steps[] = {
        {"the start", nullptr, 0},
        {"three ticks", nullptr, 3},
        {"the sheet above", "res/images/tilesheetl1.png", 1},
        {"two ticks more", nullptr, 2},
        {"the sheet below again", "res/images/tilesheet.png", 2},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        if (step.sheetfile) loadsheet(step.sheetfile);
        for (int tick = 0; tick < step.ticks; tick++) updatetextures();
        ASSERT_EQ(tilesheet.mipmaps, LEVELS);
        std::vector<std::vector<Color>> expected = wholechain(sheet, LEVELS);
        for (int level = 0; level < LEVELS; level++) {
            std::vector<Color> sent = mipmaplevel(tilesheet, level);
            ASSERT_EQ(sent.size(), expected[level].size());
            for (size_t i = 0; i < sent.size(); i++)
                ASSERT_TRUE(samergb(sent[i], expected[level][i]) && sent[i].a == expected[level][i].a)
                    << "level " << level << " texel " << i << ": " << describe(sent[i]) << " instead of "
                    << describe(expected[level][i]);
        }
    }
}

TEST_F(TexturePasses, AGrayscaleSheetIsConvertedAndAShortOneSkipped)
{
    UnloadImage(sheet);
    sheet = GenImageColor(256, 256, {10, 20, 30, 255});
    ImageFormat(&sheet, PIXELFORMAT_UNCOMPRESSED_GRAYSCALE);
    updatetextures();
    EXPECT_EQ(sheet.format, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
    EXPECT_NE(sheetcolor(16, 0).r, sheetcolor(0, 0).r) << "the grass was painted";

    UnloadImage(sheet);
    sheet = GenImageColor(256, 100, {10, 20, 30, 255});
    std::string first = capturestdout([] { updatetextures(); });
    std::string second = capturestdout([] { updatetextures(); });
    EXPECT_NE(first.find("fewer than 16 rows of tiles"), std::string::npos) << first;
    EXPECT_EQ(second.find("fewer than 16 rows"), std::string::npos) << "reported once, not at every tick";
    EXPECT_TRUE(samergb(sheetcolor(16, 0), {10, 20, 30, 255}));
}

// Every sheet file has its own lines: a second unreadable sheet is reported too, and each
// problem of a file once.
TEST_F(TexturePasses, EachSheetFileReportsEachProblemOnce)
{
    const char* L1 = "res/images/tilesheetl1.png";
    const char* L2 = "res/images/tilesheetl2.png";
    const struct {
        const char* file;
        int height;        // 0: the sheet could not be read
        const char* line;  // the one line the tick says, or none
    } steps[] = {
        {L1, 0, "res/images/tilesheetl1.png: the tile sheet could not be read; its animation is skipped"},
        {L2, 0, "res/images/tilesheetl2.png: the tile sheet could not be read; its animation is skipped"},
        {L1, 0, nullptr},
        {L2, 0, nullptr},
        {L1, 100,
         "res/images/tilesheetl1.png: the tile sheet has fewer than 16 rows of tiles; its animation is skipped"},
        {L2, 100,
         "res/images/tilesheetl2.png: the tile sheet has fewer than 16 rows of tiles; its animation is skipped"},
        {L2, 100, nullptr},
    };
    const char* before = sheetfile;
    for (const auto& step : steps) {
        UnloadImage(sheet);
        sheet = step.height ? GenImageColor(256, step.height, {10, 20, 30, 255}) : Image{};
        sheetfile = step.file;
        std::string output = capturestdout([] { updatetextures(); });
        SCOPED_TRACE(std::string(step.file) + " " + std::to_string(step.height));
        if (step.line) {
            EXPECT_NE(output.find(step.line), std::string::npos) << output;
            EXPECT_EQ(output.find("skipped"), output.rfind("skipped")) << "one line: " << output;
        } else {
            EXPECT_EQ(output.find("skipped"), std::string::npos) << output;
        }
    }
    sheetfile = before;
}

TEST_F(TexturePasses, ANarrowSheetPaintsNothingButTheSky)
{
    UnloadImage(sheet);
    sheet = GenImageColor(8, 8, {10, 20, 30, 255});
    first = true;
    updatetextures();
    for (int i = 0; i < 8 * 8; i++) EXPECT_TRUE(samergb(sheetcolor(i % 8, i / 8), {10, 20, 30, 255}));
    EXPECT_FALSE(first);
}

class Sky : public ::testing::Test {
protected:
    void SetUp() override
    {
        startgame(fixtureresources({{"shaders", RESOURCES + "/shaders"}}));
        UnloadImage(skybox);
        skybox = GenImageColor(64, 100, {200, 100, 50, 255});
        ImageFormat(&skybox, PIXELFORMAT_UNCOMPRESSED_R8G8B8);
        first = true;
        row = 0;
        daytime = 2;
        hourcycle = 0;
    }
    std::vector<unsigned char> pixels() const
    {
        const unsigned char* data = static_cast<unsigned char*>(skybox.data);
        return {data, data + skybox.width * skybox.height * 3};
    }
    Color at(int x, int z) const
    {
        const unsigned char* p = static_cast<unsigned char*>(skybox.data) + (z * skybox.width + x) * 3;
        return {p[0], p[1], p[2], 255};
    }
};

TEST_F(Sky, TheDayColourIsTheMeanOfCloudAndSky)
{
    gensky(0, 100, 64, 100);  // an empty rectangle still sets the day colour
    EXPECT_FLOAT_EQ(daycol[0], 309 / 512.0f);
    EXPECT_FLOAT_EQ(daycol[1], 387 / 512.0f);
    EXPECT_FLOAT_EQ(daycol[2], 384 / 512.0f);
    EXPECT_FLOAT_EQ(daycol[3], 0.8f);

    daytime = 5;  // the last part of the day blends toward the first
    hourcycle = 0.5f;
    gensky(0, 0, 0, 0);
    EXPECT_FLOAT_EQ(daycol[0], (72 + 15) / 512.0f);
    EXPECT_FLOAT_EQ(daycol[1], (72 + 0) / 512.0f);
    EXPECT_FLOAT_EQ(daycol[2], (72 + 10) / 512.0f);
}

TEST_F(Sky, TheFirstRefreshPaintsAllAndThenBandsFollowFromBandOne)
{
    updatetextures();
    EXPECT_FALSE(first);
    EXPECT_EQ(row, 1);
    std::vector<unsigned char> afterfirst = pixels();
    for (int z = 0; z < 100; z++) EXPECT_FALSE(samergb(at(10, z), {200, 100, 50, 255})) << "row " << z;

    y += 5;  // a later time, so the clouds have moved
    updatetextures();
    std::vector<unsigned char> aftersecond = pixels();
    for (int z = 0; z < 100; z++) {
        bool changed = !std::equal(afterfirst.begin() + z * 64 * 3, afterfirst.begin() + (z + 1) * 64 * 3,
                                   aftersecond.begin() + z * 64 * 3);
        bool inband = z >= 10 && z <= 20;
        if (!inband) {
            EXPECT_FALSE(changed) << "row " << z << " is outside band 1";
        }
    }
    EXPECT_NE(afterfirst, aftersecond) << "band 1 was repainted";

    for (int tick = 0; tick < 16; tick++) {  // two rounds of every band
        y += 5;
        updatetextures();
    }
    std::vector<unsigned char> later = pixels();
    EXPECT_TRUE(std::equal(afterfirst.begin() + 81 * 64 * 3, afterfirst.end(), later.begin() + 81 * 64 * 3))
        << "rows 81 and beyond are painted by the first refresh only";
}

TEST_F(Sky, TheLastColumnAndRowBlendWithBlack)
{
    updatetextures();
    for (int z : {0, 40, 98}) {  // even rows: the odd last column averages its left neighbour and black
        Color edge = at(63, z), left = at(62, z);
        EXPECT_NEAR(edge.r, left.r / 2, 1) << "row " << z;
        EXPECT_NEAR(edge.g, left.g / 2, 1);
    }
    for (int x : {0, 31, 62}) {  // row 99 averages row 98 and black
        EXPECT_NEAR(at(x, 99).r, at(x, 98).r / 2, 1) << "column " << x;
        EXPECT_NEAR(at(x, 99).b, at(x, 98).b / 2, 1);
    }
}

// The mean brightness of each row (or each column) of the sky.
std::vector<double> brightness(const Image& sky, bool rows)
{
    int lines = rows ? sky.height : sky.width, across = rows ? sky.width : sky.height;
    std::vector<double> means(lines);
    for (int line = 0; line < lines; line++) {
        for (int i = 0; i < across; i++) {
            Color c = GetImageColor(sky, rows ? i : line, rows ? line : i);
            means[line] += (c.r + c.g + c.b) / 3.0;
        }
        means[line] /= across;
    }
    return means;
}

// The game's own sky picture, once painted: no column and no row comes out markedly darker
// than its neighbours (columns wrap around, as the view does).
TEST_F(Sky, TheGamesSkyPaintsNoHalfDarkEdge)
{
    const double MARKEDLY = 0.85;
    UnloadImage(skybox);
    skybox = LoadImage((RESOURCES + "/images/sky.png").c_str());
    updatetextures();
    ASSERT_FALSE(first);
    for (bool rows : {false, true}) {
        std::vector<double> means = brightness(skybox, rows);
        int count = static_cast<int>(means.size());
        for (int i = 0; i < count; i++) {
            std::vector<double> beside;
            if (!rows || i > 0) beside.push_back(means[(i + count - 1) % count]);
            if (!rows || i < count - 1) beside.push_back(means[(i + 1) % count]);
            double around = (beside.front() + beside.back()) / 2;
            EXPECT_GE(means[i], around * MARKEDLY) << (rows ? "row " : "column ") << i << " of " << count;
        }
    }
}

TEST_F(Sky, ARgbaSkyIsConvertedAndAShortOneStillSetsTheDayColour)
{
    ImageFormat(&skybox, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
    updatetextures();
    EXPECT_EQ(skybox.format, PIXELFORMAT_UNCOMPRESSED_R8G8B8);
    EXPECT_FALSE(samergb(at(10, 50), {200, 100, 50, 255}));

    UnloadImage(skybox);
    skybox = GenImageColor(64, 10, {200, 100, 50, 255});
    ImageFormat(&skybox, PIXELFORMAT_UNCOMPRESSED_R8G8B8);
    daycol[0] = 0;
    std::string output = capturestdout([] { updatetextures(); });
    EXPECT_NE(output.find("fewer than 81 rows"), std::string::npos) << output;
    EXPECT_FLOAT_EQ(daycol[0], 309 / 512.0f);
    EXPECT_TRUE(samergb(at(10, 5), {200, 100, 50, 255}));
}

// Everything a tick reads or writes, so a run can be repeated from the same start.
struct TextureState {
    Image sheetcopy, skycopy;
    FastNoiseLite noise = texturenoise;
    float dx = dragx, dz = dragz, clock = y;
    char band = row;
    bool firsttime = first;
    TextureState() : sheetcopy(ImageCopy(sheet)), skycopy(ImageCopy(skybox)) {}
    ~TextureState()
    {
        UnloadImage(sheetcopy);
        UnloadImage(skycopy);
    }
    void restore()
    {
        UnloadImage(sheet);
        UnloadImage(skybox);
        sheet = ImageCopy(sheetcopy);
        skybox = ImageCopy(skycopy);
        texturenoise = noise;
        dragx = dx;
        dragz = dz;
        y = clock;
        row = band;
        first = firsttime;
    }
};

std::vector<unsigned char> bytes(const Image& image, int bytesperpixel)
{
    const unsigned char* data = static_cast<unsigned char*>(image.data);
    return {data, data + image.width * image.height * bytesperpixel};
}

// A tick sends up only the band it repainted: after the first refresh and after each band,
// the sky's texture holds the whole picture, so a band sent to the wrong rows, or not at
// all, shows here.
TEST_F(Sky, TheTextureHoldsThePictureAfterEveryRefresh)
{
    UnloadTexture(skytexture);  // made from the picture before its first refresh, as the world does
    skytexture = LoadTextureFromImage(skybox);
    for (int tick = 0; tick < 10; tick++) {
        y += 5;
        updatetextures();
        Image sent = LoadImageFromTexture(skytexture);
        ASSERT_EQ(sent.format, skybox.format);
        EXPECT_TRUE(bytes(sent, 3) == bytes(skybox, 3)) << "tick " << tick;
        UnloadImage(sent);
    }
}

TEST_F(Sky, TwoRunsFromTheSameStartGiveTheSameTextures)
{
    UnloadImage(sheet);
    sheet = fixturesheet();
    TextureState start;
    auto run = [] {
        for (int tick = 0; tick < 50; tick++) {
            y += 0.1f;
            updatetextures();
        }
        return std::make_pair(bytes(sheet, 4), bytes(skybox, 3));
    };
    auto one = run();
    start.restore();
    auto two = run();
    EXPECT_TRUE(one.first == two.first);
    EXPECT_TRUE(one.second == two.second);
}

}  // namespace
