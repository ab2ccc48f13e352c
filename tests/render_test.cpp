// The world's draw step: the ground seen from above shows each tile's cell of the sheet in
// the day colour, on the very first frame and right after the map is rebuilt; the sky slice
// the view angles pick; the status bar, the debug text and F1; and the uniforms the pass
// hands the tile and status-bar shaders, read back from the driver.
#include "game/game.h"
#include "game/scenes/world/_render.h"
#include "game/scenes/world/_texturegen.h"
#include "game/scenes/world/_update.h"
#include "game/scenes/world/tiles.h"
#include "game/scenes/world/world.h"
#include "globals.h"
#include "harness.h"

#include <GLFW/glfw3.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

using namespace harness;

namespace {

const int CELL = 16;             // pixels to a tile-sheet cell's edge
const uint8_t BACKGROUND = 100;  // the tile id everywhere a case does not paint its own
const Color BARCOLOUR = {255, 0, 255, 255};
const int VIEWW = 360, VIEWH = 240;
const int TOLERANCE = 2;  // rounding of the day colour's product to 8 bits

// ---- Fixture resources ------------------------------------------------------------------

std::string fixturedir()
{
    char name[] = "/tmp/vellmoran-render-XXXXXX";
    if (!mkdtemp(name)) throw std::runtime_error("mkdtemp failed");
    return name;
}

// The flat colour of cell id in the fixture sheet: every id its own colour, none of them
// the pure green the grass pass repaints.
Color cellcolour(int id)
{
    return {static_cast<unsigned char>((id * 53 + 40) % 256), static_cast<unsigned char>((id * 97 + 80) % 250),
            static_cast<unsigned char>((id * 29 + 120) % 256), 255};
}

// One cell of fine detail: its texels alternate between two opposite colours.
const uint8_t FINE = 110;
const Color FINEA = {238, 0, 238, 255}, FINEB = {0, 220, 16, 255};

void writesheet(const std::string& path, int cell)
{
    Image sheet = GenImageColor(cell * SHEETCOLUMNS, cell * SHEETCOLUMNS, BLANK);
    for (int id = 0; id < SHEETCOLUMNS * SHEETCOLUMNS; id++)
        ImageDrawRectangle(&sheet, (id % SHEETCOLUMNS) * cell, (id / SHEETCOLUMNS) * cell, cell, cell, cellcolour(id));
    for (int y = 0; y < cell; y++)
        for (int x = 0; x < cell; x++)
            ImageDrawPixel(&sheet, (FINE % SHEETCOLUMNS) * cell + x, (FINE / SHEETCOLUMNS) * cell + y,
                           (x + y) % 2 ? FINEA : FINEB);
    ASSERT_TRUE(ExportImage(sheet, path.c_str()));
    UnloadImage(sheet);
}

struct Tile {
    int column, row;
    uint8_t id;
};

// A grayscale map of BACKGROUND with each of tiles painted in.
void writemap(const std::string& path, const std::vector<Tile>& tiles)
{
    std::vector<uint8_t> grid(static_cast<size_t>(WORLDSIDE) * WORLDSIDE, BACKGROUND);
    for (const Tile& tile : tiles) grid[static_cast<size_t>(tile.row) * WORLDSIDE + tile.column] = tile.id;
    Image image = {grid.data(), WORLDSIDE, WORLDSIDE, 1, PIXELFORMAT_UNCOMPRESSED_GRAYSCALE};
    ASSERT_TRUE(ExportImage(image, path.c_str()));
}

// A sky whose every column and row has a colour of its own.
void writesky(const std::string& path, int width, int height)
{
    Image sky = GenImageColor(width, height, BLACK);
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++)
            ImageDrawPixel(&sky, x, y,
                           {static_cast<unsigned char>(x % 256), static_cast<unsigned char>(y * 2),
                            static_cast<unsigned char>(x / 256 * 128), 255});
    ImageFormat(&sky, PIXELFORMAT_UNCOMPRESSED_R8G8B8);
    ASSERT_TRUE(ExportImage(sky, path.c_str()));
    UnloadImage(sky);
}

struct Fixture {
    std::string files;  // the fixture's own files
    std::string res;    // the resource directory the game reads
};

// The game's shaders, fonts, player and ground model, with a sheet of flat known colours
// in cells of the given size, a painted map of the given tiles, a flat magenta status bar
// and a sky of distinct pixels.
Fixture groundfixture(const std::vector<Tile>& tiles, bool withmodel = true, int cell = CELL)
{
    Fixture fixture;
    fixture.files = fixturedir();
    writesheet(fixture.files + "/tilesheet.png", cell);
    writemap(fixture.files + "/coolworld.png", tiles);
    Image bar = GenImageColor(VIEWW, 50, BARCOLOUR);
    EXPECT_TRUE(ExportImage(bar, (fixture.files + "/menubar.png").c_str()));
    UnloadImage(bar);
    writesky(fixture.files + "/sky.png", 400, 100);
    std::vector<std::pair<std::string, std::string>> links = {
        {"shaders", RESOURCES + "/shaders"},
        {"fonts", RESOURCES + "/fonts"},
        {"defaultplayer", RESOURCES + "/defaultplayer"},
        {"images/tilesheet.png", fixture.files + "/tilesheet.png"},
        {"images/coolworld.png", fixture.files + "/coolworld.png"},
        {"images/menubar.png", fixture.files + "/menubar.png"},
        {"images/sky.png", fixture.files + "/sky.png"},
    };
    if (withmodel) links.push_back({"models/world.obj", RESOURCES + "/models/world.obj"});
    fixture.res = fixtureresources(links);
    return fixture;
}

// ---- Looking at the ground --------------------------------------------------------------

const float ABOVE = 10;   // the camera's height over the ground's surface
const float SURFACE = 1;  // the height of solid ground

// The world position of the centre of tile (column, row): columns grow with x and rows
// toward -z, and tile (512, 512) spans x 0 to 4 and z -4 to 0.
Vector3 tilecentre(int column, int row)
{
    return {(column - CENTRETILE) * TILEUNITS + TILEUNITS / 2, SURFACE,
            (CENTRETILE - 1 - row) * TILEUNITS + TILEUNITS / 2};
}

// The first-person camera straight above the centre of the tile, looking down.
void lookdownat(int column, int row)
{
    Vector3 centre = tilecentre(column, row);
    world.camera.position = {centre.x, centre.y + ABOVE, centre.z};
    world.camera.target = {centre.x, centre.y, centre.z - 0.01f};
}

bool near(Color seen, Color expected)
{
    return std::abs(seen.r - expected.r) <= TOLERANCE && std::abs(seen.g - expected.g) <= TOLERANCE &&
           std::abs(seen.b - expected.b) <= TOLERANCE && seen.a == expected.a;
}

bool same(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

std::string describe(Color c)
{
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," + std::to_string(c.a);
}

// The cell's colour lit by the day colour the frame was drawn in.
Color lit(uint8_t id)
{
    Color cell = cellcolour(id);
    auto channel = [](unsigned char c, float light) { return static_cast<unsigned char>(std::lround(c * light)); };
    return {channel(cell.r, daycol[0]), channel(cell.g, daycol[1]), channel(cell.b, daycol[2]), 255};
}

// The four points around the view's centre, each well inside the tile under the camera
// (at 10 units and 80 degrees of view a pixel spans about 0.07 units of ground).
void expecttileinview(uint8_t id)
{
    Image view = target();
    const int OFFSET = 12;
    for (int dy : {-OFFSET, OFFSET})
        for (int dx : {-OFFSET, OFFSET}) {
            Color seen = GetImageColor(view, VIEWW / 2 + dx, VIEWH / 2 + dy);
            EXPECT_TRUE(near(seen, lit(id))) << "id " << int(id) << " at offset " << dx << "," << dy << ": saw "
                                             << describe(seen) << ", expected " << describe(lit(id));
        }
    UnloadImage(view);
}

// Tiles in each quadrant around the origin, next to it and far out, and the grid's corners.
// No id is one the animated tiles repaint (grass, roads, water, lava).
const std::vector<Tile> CASES = {
    {512, 512, 3},   {511, 512, 12},  {511, 511, 40},  {512, 511, 77},     // around the origin
    {700, 300, 130}, {300, 300, 161}, {300, 700, 200}, {700, 700, 222},    // each quadrant, far out
    {0, 0, 2},       {1023, 0, 90},   {0, 1023, 180},  {1023, 1023, 245},  // the grid's corners
};

TEST(Ground, EveryTileShowsItsCellInTheDayColourFromTheFirstFrame)
{
    startgame(groundfixture(CASES).res);
    for (size_t i = 0; i < CASES.size(); i++) {
        const Tile& tile = CASES[i];
        SCOPED_TRACE(testing::Message() << "tile " << tile.column << "," << tile.row
                                        << (i == 0 ? " (first frame)" : ""));
        lookdownat(tile.column, tile.row);
        runframes();
        expecttileinview(tile.id);
    }
}

// Cells of an odd size cannot be halved into mipmaps that keep each cell's colours apart:
// such a sheet goes up without mipmaps, and must still be drawn, not left black.
TEST(Ground, ASheetOfOddCellsShowsItsCells)
{
    const int ODDCELL = 15;  // a sheet of 240 x 240
    startgame(groundfixture(CASES, true, ODDCELL).res);
    ASSERT_EQ(tilesheet.width, ODDCELL * SHEETCOLUMNS);
    for (const Tile& tile : CASES) {
        SCOPED_TRACE(testing::Message() << "tile " << tile.column << "," << tile.row);
        lookdownat(tile.column, tile.row);
        runframes();
        expecttileinview(tile.id);
    }
}

TEST(Ground, TheFrameRightAfterARebuildShowsTheNewMap)
{
    const Tile before = {520, 505, 60}, after = {520, 505, 170};
    Fixture fixture = groundfixture({before});
    startgame(fixture.res);
    lookdownat(before.column, before.row);
    runframes(3);
    expecttileinview(before.id);

    writemap(fixture.files + "/coolworld.png", {after});
    world.mustupdate = true;
    runframes();
    expecttileinview(after.id);
}

TEST(Ground, AWorldWithoutItsGroundModelStillDrawsItsFrames)
{
    startgame(groundfixture({}, false).res);
    EXPECT_EQ(worldmodel.meshCount, 0);
    runframes(2);
    EXPECT_TRUE(near(targetpixel(VIEWW / 2, VIEWH - 1), BARCOLOUR)) << "the rest of the pass ran";
}

// ---- The distance and the banks ---------------------------------------------------------

const float EYE = 2.61f;  // the camera of a player standing on ground: the update leaves it there

// The first-person camera of a player standing on tile (column, row), looking north and
// `down` units below the horizon per unit ahead.
void standon(int column, int row, float down)
{
    Vector3 centre = tilecentre(column, row);
    world.camera.position = {centre.x, EYE, centre.z};
    world.camera.target = {centre.x, EYE - down, centre.z + 1};
}

// The largest difference of one colour channel.
int channeldifference(Color a, Color b)
{
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// The view's row that shows the ground `ahead` units north of the camera.
int rowahead(float ahead)
{
    Vector3 eye = world.camera.position;
    return static_cast<int>(GetWorldToScreenEx({eye.x, SURFACE, eye.z + ahead}, world.camera, VIEWW, VIEWH).y);
}

// Further out than a few steps a pixel covers several texels of a cell, and far out several
// tiles. A field of a cell whose texels alternate between two opposite colours must not
// flicker there as the player moves: a sprinting step later, no pixel from there to the
// haze has jumped by more than a tenth of the contrast between the two colours.
TEST(Ground, AFarFieldOfFineDetailHoldsStillWhileThePlayerSteps)
{
    const int COLUMN = 512, ROW = 600;
    std::vector<Tile> field;
    for (int row = ROW - 200; row < ROW; row++)
        for (int column = COLUMN - 120; column < COLUMN + 120; column++) field.push_back({column, row, FINE});
    startgame(groundfixture(field).res);
    f1 = false;
    const float DOWN = 0.15f, STEP = 0.11f;  // a sprinting player's step per update
    standon(COLUMN, ROW - 1, DOWN);
    runframes(2);
    Image before = target();
    world.camera.position.z += STEP;
    world.camera.target.z += STEP;
    runframes();
    Image after = target();

    int top = rowahead(300), bottom = rowahead(24);  // from four texels a pixel to deep in the haze
    ASSERT_LT(top, bottom);
    int contrast = channeldifference(FINEA, FINEB), worst = 0, jumps = 0;
    for (int y = top; y <= bottom; y++)
        for (int x = 0; x < VIEWW; x++) {
            int jump = channeldifference(GetImageColor(before, x, y), GetImageColor(after, x, y));
            worst = std::max(worst, jump);
            jumps += jump > contrast / 10;
        }
    EXPECT_EQ(jumps, 0) << "rows " << top << " to " << bottom << ": the largest jump was " << worst
                        << " of a contrast of " << contrast;
    UnloadImage(before);
    UnloadImage(after);
}

// A liquid tile near the player lies below the land around it. Its banks are the sides of
// the solid tiles beside it, a bridge's too, in those tiles' cells darkened, and nothing
// else shows: no gap to the sky, no colour but the faces' own and, along the edges between
// faces, their means.
TEST(Ground, ALiquidNearThePlayerSinksBetweenBanksOfTheTilesBesideIt)
{
    const uint8_t LIQUID = TILE_COLDWATER, BRIDGE = TILE_BRIDGENS;  // neither is repainted by the animated tiles
    const int COLUMN = 600, ROW = 600;
    startgame(groundfixture({{COLUMN, ROW, LIQUID}, {COLUMN, ROW - 1, BRIDGE}}).res);
    f1 = false;
    standon(COLUMN, ROW + 2, 0.4f);
    runframes(2);

    auto shaded = [](Color c) {
        const float BANK = 0.7f;  // how much darker a bank is than the top of its tile
        auto channel = [&](unsigned char v) { return static_cast<unsigned char>(std::lround(v * BANK)); };
        return Color{channel(c.r), channel(c.g), channel(c.b), 255};
    };
    const struct {
        const char* what;
        Color colour;
    } looks[] = {
        {"land", lit(BACKGROUND)},
        {"liquid", lit(LIQUID)},
        {"bridge", lit(BRIDGE)},
        {"the bridge's side", shaded(lit(BRIDGE))},
        {"the land's side", shaded(lit(BACKGROUND))},
    };
    // Where a pixel's footprint straddles two faces it shows the mean of both.
    auto mean = [](Color a, Color b) {
        return Color{static_cast<unsigned char>((a.r + b.r) / 2), static_cast<unsigned char>((a.g + b.g) / 2),
                     static_cast<unsigned char>((a.b + b.b) / 2), 255};
    };
    Image view = target();
    int top = rowahead(20), bottom = VIEWH - 1;  // short of the haze, out to the view's sides
    std::vector<int> seen(std::size(looks), 0);
    int strays = 0;
    for (int y = top; y <= bottom; y++)
        for (int x = 0; x < VIEWW; x++) {
            Color c = GetImageColor(view, x, y);
            bool known = false, mixed = false;
            for (size_t i = 0; i < std::size(looks); i++) {
                if (near(c, looks[i].colour)) {
                    seen[i]++;
                    known = true;
                }
                for (size_t j = i + 1; j < std::size(looks); j++)
                    mixed |= near(c, mean(looks[i].colour, looks[j].colour));
            }
            if (!known && !mixed && strays++ < 5)
                ADD_FAILURE() << "pixel " << x << "," << y << " shows " << describe(c);
        }
    UnloadImage(view);
    for (size_t i = 0; i < std::size(looks); i++) EXPECT_GT(seen[i], 20) << looks[i].what << " hardly shows";
}

// ---- The sky ----------------------------------------------------------------------------

TEST(SkySource, TheTurnTheLookAndTheRenderWidthPickTheSlice)
{
    const float W = 512, H = 100;
    struct {
        float rotx, roty;
        int16_t width;
        Rectangle expected;
    } cases[] = {
        {0, 150, 360, {0, 50, W / 3, 50}},            // the start: row 50, half the height
        {-90, 150, 360, {0.75f * W, 50, W / 3, 50}},  // a quarter turn left is three quarters round
        {720, 150, 360, {0, 50, W / 3, 50}},          // two whole turns are none
        {450, 150, 360, {0.25f * W, 50, W / 3, 50}},
        {-810, 150, 360, {0.75f * W, 50, W / 3, 50}},
        {0, 101, 360, {0, 1, W / 3, 50}},
        {0, 179, 360, {0, 79, W / 3, 50}},
        {0, -30, 360, {0, 70, W / 3, 50}},  // a negative look wraps from the bottom
        {0, 150, 399, {0, 50, W / 3, 50}},  // the render width counts in whole hundreds
        {0, 150, 640, {0, 50, W / 6, 50}},
    };
    int16_t savedwidth = renderw;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "playerrotx " << c.rotx << ", playerroty " << c.roty << ", renderw "
                                        << c.width);
        playerrotx = c.rotx;
        playerroty = c.roty;
        renderw = c.width;
        Rectangle source = skysource(W, H);
        EXPECT_NEAR(source.x, c.expected.x, 0.001);
        EXPECT_NEAR(source.y, c.expected.y, 0.001);
        EXPECT_FLOAT_EQ(source.width, c.expected.width);
        EXPECT_FLOAT_EQ(source.height, c.expected.height);
    }
    renderw = savedwidth;
}

// Looking straight up, the whole view above the bar is sky: its top row shows the sky
// picture from the slice's corner on, whatever the sky generator has painted into it by then.
TEST(Sky, TheViewShowsTheSliceTheTurnPicks)
{
    startgame(groundfixture({}).res);
    for (float rotx : {0.0f, 90.0f, -90.0f, 400.0f}) {
        SCOPED_TRACE(testing::Message() << "playerrotx " << rotx);
        playerrotx = rotx;
        Vector3 eye = tilecentre(512, 512);
        world.camera.position = {eye.x, eye.y + ABOVE, eye.z};
        world.camera.target = {eye.x, eye.y + ABOVE + 100, eye.z - 0.01f};
        runframes();
        Image sky = LoadImageFromTexture(skytexture);
        Rectangle slice = skysource(static_cast<float>(sky.width), static_cast<float>(sky.height));
        float across = slice.width / (VIEWW * relresx);  // sky pixels per view pixel
        Image view = target();
        for (int x : {0, 50, 180, 359}) {
            int column = static_cast<int>(slice.x + (x + 0.5f) * across);
            bool found = false;
            Color seen = GetImageColor(view, x, 0);
            // Either neighbour may win where a view pixel's centre lies on a sky pixel's edge.
            for (int dc = -1; dc <= 1; dc++)
                found |=
                    near(seen, GetImageColor(sky, (column + dc + sky.width) % sky.width, static_cast<int>(slice.y)));
            EXPECT_TRUE(found) << "view x " << x << " shows " << describe(seen) << " where sky column " << column;
        }
        UnloadImage(view);
        UnloadImage(sky);
    }
}

// The game's own sky, wrapped around the view: at no turn does a column of it show markedly
// darker than the columns beside it, as the half-dark last column of an even-width sky did.
TEST(Sky, NoColumnOfTheGamesSkyIsMarkedlyDarkerAtAnyTurn)
{
    const double MARKEDLY = 0.85;
    const int APART = 3;      // view columns to each neighbour: a sky column spans about two
    const int SKYROWS = 190;  // the view above the status bar
    const int STEP = 5;       // degrees: the view spans 120
    startgame();
    Vector3 eye = tilecentre(512, 512);
    for (int turn = 0; turn < 360; turn += STEP) {
        SCOPED_TRACE(testing::Message() << "playerrotx " << turn);
        playerrotx = static_cast<float>(turn);
        world.camera.position = {eye.x, eye.y + ABOVE, eye.z};
        world.camera.target = {eye.x, eye.y + ABOVE + 100, eye.z - 0.01f};
        runframes();
        ASSERT_FALSE(first) << "the game has painted its sky";
        Image view = target();
        std::vector<double> means(VIEWW);
        for (int x = 0; x < VIEWW; x++) {
            for (int y = 0; y < SKYROWS; y++) {
                Color c = GetImageColor(view, x, y);
                means[x] += (c.r + c.g + c.b) / 3.0;
            }
            means[x] /= SKYROWS;
        }
        UnloadImage(view);
        for (int x = APART; x < VIEWW - APART; x++)
            EXPECT_GE(means[x], (means[x - APART] + means[x + APART]) / 2 * MARKEDLY) << "view column " << x;
    }
}

// ---- The player's sprite -----------------------------------------------------------------

// The view's pixels where the player's sprite stands, 1 x 2 world units at the player's
// feet, seen in third person from behind the player on the ground's centre tile.
std::vector<Color> spritepixels(const std::string& res)
{
    const float ABOVEFEET = 1.6f;  // the camera above the feet
    startgame(res);
    f1 = false;  // the bar would hide the sprite's feet
    Vector3 ground = tilecentre(512, 512);
    world.camera.position = {ground.x, SURFACE + ABOVEFEET, ground.z};
    world.camera.target = {ground.x, SURFACE + ABOVEFEET, ground.z - 1};
    thirdperson = true;
    runframes(2);

    const entity& player = world.player;
    Vector2 top = GetWorldToScreenEx({player.x, player.y + 2, player.z}, world.third, VIEWW, VIEWH);
    Vector2 feet = GetWorldToScreenEx({player.x, player.y, player.z}, world.third, VIEWW, VIEWH);
    float height = feet.y - top.y;
    EXPECT_GT(height, 20) << "the sprite is out of sight";
    Image view = target();
    std::vector<Color> pixels;
    for (int y = std::max(0, static_cast<int>(top.y)); y < std::min(VIEWH, static_cast<int>(feet.y) + 1); y++)
        for (int x = std::max(0, static_cast<int>(top.x - height / 2));
             x < std::min(VIEWW, static_cast<int>(top.x + height / 2) + 1); x++)
            pixels.push_back(GetImageColor(view, x, y));
    UnloadImage(view);
    return pixels;
}

// In third person the player stands in the view as the whole picture of "player.png":
// many of its colours show where the sprite is drawn.
TEST(Sprite, ThirdPersonShowsThePlayersOwnPicture)
{
    const size_t ATLEAST = 6;
    Image picture = LoadImage((RESOURCES + "/defaultplayer/player.png").c_str());
    ImageFormat(&picture, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
    std::vector<Color> palette;
    for (int y = 0; y < picture.height; y++)
        for (int x = 0; x < picture.width; x++) {
            Color c = GetImageColor(picture, x, y);
            bool known = false;
            for (Color p : palette) known |= same(p, c);
            if (c.a == 255 && !known) palette.push_back(c);
        }
    UnloadImage(picture);
    ASSERT_GT(palette.size(), ATLEAST);

    std::vector<Color> pixels = spritepixels(groundfixture({}).res);
    size_t colours = std::count_if(palette.begin(), palette.end(), [&](Color p) {
        return std::any_of(pixels.begin(), pixels.end(), [&](Color c) { return same(c, p); });
    });
    EXPECT_GE(colours, ATLEAST) << "of the picture's " << palette.size() << " colours";
}

// A "player.png" that cannot be read leaves the player unseen: the ground shows where the
// sprite would stand, not a white box drawn from no picture at all.
TEST(Sprite, AnUnreadablePictureLeavesTheGroundInSight)
{
    Fixture fixture = groundfixture({});
    std::string player = fixture.files + "/defaultplayer";
    std::filesystem::create_directories(player);
    writefile(player + "/player.png", std::string(5000, '\x9c'));
    std::filesystem::copy(RESOURCES + "/defaultplayer/player.json", player + "/player.json");
    std::filesystem::remove(fixture.res + "/defaultplayer");
    std::filesystem::create_symlink(player, fixture.res + "/defaultplayer");

    std::vector<Color> pixels = spritepixels(fixture.res);
    ASSERT_FALSE(pixels.empty());
    size_t white = std::count_if(pixels.begin(), pixels.end(), [](Color c) { return same(c, WHITE); });
    EXPECT_EQ(white, 0u) << "of " << pixels.size() << " pixels where the sprite would stand";
}

// ---- The status bar and the debug text --------------------------------------------------

TEST(BarDestination, FixedViewOrWholeMultiplesOfTheTarget)
{
    struct {
        bool internalres;
        float barheight;
        int targetw, targeth;
        Rectangle expected;
    } cases[] = {
        {true, 50, 380, 240, {0, 190, 360, 50}},
        {true, 50, 1920, 1080, {0, 190, 360, 50}},  // the fixed view whatever the window
        {true, 40, 380, 240, {0, 200, 360, 40}},    // the bar's own height
        {false, 50, 1920, 1080, {0, 880, 1920, 200}},
        {false, 50, 1920, 1000, {0, 800, 1920, 200}},  // 1000 / 240 is 4 as well
        {false, 50, 380, 240, {0, 190, 380, 50}},
        {false, 50, 640, 479, {0, 429, 640, 50}},  // below twice the internal height
        {false, 50, 380, 200, {0, 200, 380, 0}},   // shorter than the internal height: no bar
    };
    bool savedmode = cfg.internalres;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.internalres ? "internal " : "window ") << c.targetw << "x" << c.targeth);
        cfg.internalres = c.internalres;
        Rectangle bar = bardestination(c.barheight, c.targetw, c.targeth);
        EXPECT_FLOAT_EQ(bar.x, c.expected.x);
        EXPECT_FLOAT_EQ(bar.y, c.expected.y);
        EXPECT_FLOAT_EQ(bar.width, c.expected.width);
        EXPECT_FLOAT_EQ(bar.height, c.expected.height);
    }
    cfg.internalres = savedmode;
}

TEST(DebugText, FourLinesOfWholeNumbers)
{
    struct {
        int fps;
        float x, y, z;
        uint8_t tile;
        int16_t column, row;
        float speed;
        const char* expected;
    } cases[] = {
        {60, 12.5f, 1.6f, -40.2f, 1, 515, 522, 0.11f,
         "60 version:0.03g\nX:12 Y:1 Z:-40\ntile:1 worldx:515 worldz:522\nspeed:6m/s"},
        // Truncated toward zero, without a minus sign on a zero.
        {0, -0.7f, -0.2f, 0.99f, 255, -3, 1023, 0.0f,
         "0 version:0.03g\nX:0 Y:0 Z:0\ntile:255 worldx:-3 worldz:1023\nspeed:0m/s"},
        {144, -2047.9f, -0.8f, 2047.5f, 254, 0, 0, 0.055f,
         "144 version:0.03g\nX:-2047 Y:0 Z:2047\ntile:254 worldx:0 worldz:0\nspeed:3m/s"},
        {30, 3.0f, 1.01f, -4.0f, 0, 512, 513, 0.0157142857f,  // wading: 0.11 / 7
         "30 version:0.03g\nX:3 Y:1 Z:-4\ntile:0 worldx:512 worldz:513\nspeed:0m/s"},
    };
    for (const auto& c : cases) {
        world.player.x = c.x;
        world.player.y = c.y;
        world.player.z = c.z;
        currenttile = c.tile;
        ptx = c.column;
        ptz = c.row;
        sped = c.speed;
        EXPECT_EQ(debugtext(c.fps), c.expected);
    }
}

// Pure white pixels in the debug text's corner: the ground and the bar have none.
int whitepixels(const Image& view)
{
    int count = 0;
    for (int y = 0; y < 80; y++)
        for (int x = 0; x < 250; x++) count += same(GetImageColor(view, x, y), WHITE);
    return count;
}

struct Look {
    bool bartop, barbottom, abovebar, text;
};

Look overlay()
{
    Image view = target();
    Look look = {same(GetImageColor(view, 5, 190), BARCOLOUR) && same(GetImageColor(view, 354, 190), BARCOLOUR),
                 same(GetImageColor(view, 180, 239), BARCOLOUR) && same(GetImageColor(view, 180, 200), BARCOLOUR),
                 same(GetImageColor(view, 180, 189), BARCOLOUR), whitepixels(view) > 100};
    UnloadImage(view);
    return look;
}

TEST(Overlay, TheBarCoversTheLastFiftyRowsAndF1HidesItWithTheText)
{
    startgame(groundfixture({}).res);
    lookdownat(512, 512);
    struct {
        bool f1, f3;
        Look expected;
    } cases[] = {
        {true, false, {true, true, false, false}},  // the start: the bar alone
        {true, true, {true, true, false, true}},
        {false, true, {false, false, false, false}},  // F1 hides the text too
        {false, false, {false, false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "f1 " << c.f1 << ", f3 " << c.f3);
        f1 = c.f1;
        f3 = c.f3;
        runframes();
        Look look = overlay();
        EXPECT_EQ(look.bartop, c.expected.bartop) << "row 190";
        EXPECT_EQ(look.barbottom, c.expected.barbottom) << "rows 200 and 239";
        EXPECT_EQ(look.abovebar, c.expected.abovebar) << "row 189";
        EXPECT_EQ(look.text, c.expected.text) << "debug text";
    }
}

TEST(Overlay, ThePauseMenuIsDrawnWhileF1HidesTheBar)
{
    startgame(groundfixture({}).res);
    lookdownat(512, 512);
    f1 = false;
    runframes();
    Color ground = targetpixel(VIEWW / 2 + 12, VIEWH / 2 + 12);
    ASSERT_TRUE(near(ground, lit(BACKGROUND)));
    page = 0;
    runframes();
    EXPECT_FALSE(near(targetpixel(VIEWW / 2 + 12, VIEWH / 2 + 12), ground)) << "the menu's layer lies over the view";
}

TEST(Overlay, InWindowResolutionTheBarSpansTheWindow)
{
    startgame(groundfixture({}).res, "gr.internalres=false\n");
    lookdownat(512, 512);
    SetWindowSize(1920, 1080);
    runframes(2);
    ASSERT_EQ(rndr.texture.width, 1920);
    ASSERT_EQ(rndr.texture.height, 1080);
    Image view = target();
    for (int x : {0, 960, 1919}) {
        SCOPED_TRACE(x);
        EXPECT_FALSE(same(GetImageColor(view, x, 879), BARCOLOUR));
        EXPECT_TRUE(same(GetImageColor(view, x, 880), BARCOLOUR));
        EXPECT_TRUE(same(GetImageColor(view, x, 1079), BARCOLOUR));
    }
    UnloadImage(view);
}

// The cut that spares drawing behind the status bar follows the bar as it is drawn into the
// target: where no opaque bar lies, the world shows.

TEST(Overlay, WithoutItsPictureTheBarHidesNothing)
{
    Fixture fixture = groundfixture({});
    std::filesystem::remove(fixture.files + "/menubar.png");
    startgame(fixture.res, "gr.internalres=false\n");
    lookdownat(512, 512);
    runframes();
    for (int y : {189, 200, 239}) EXPECT_TRUE(near(targetpixel(180, y), lit(BACKGROUND))) << "row " << y;
}

TEST(Overlay, ABarThatIsPartlyTransparentLetsTheWorldShowThrough)
{
    Fixture fixture = groundfixture({});
    Image bar = GenImageColor(VIEWW, 50, BARCOLOUR);
    ImageDrawRectangle(&bar, 0, 0, VIEWW / 2, 50, BLANK);
    ASSERT_TRUE(ExportImage(bar, (fixture.files + "/menubar.png").c_str()));
    UnloadImage(bar);
    startgame(fixture.res);
    lookdownat(512, 512);
    runframes();
    EXPECT_TRUE(near(targetpixel(VIEWW / 4, 200), lit(BACKGROUND))) << "behind the clear half";
    EXPECT_TRUE(same(targetpixel(VIEWW * 3 / 4, 200), BARCOLOUR)) << "the opaque half";  // above the tubes
}

// Leaving full screen in window-resolution mode: the frame's update has run with the big
// target, and the window is small by the time it is drawn.
TEST(Overlay, TheFrameAfterTheWindowShrinksIsCutAtTheBarOfItsTarget)
{
    startgame(groundfixture({}).res, "gr.internalres=false\n");
    lookdownat(512, 512);
    SetWindowSize(1920, 1080);
    runframes(2);
    ASSERT_EQ(rndr.texture.height, 1080);
    updateframe();
    SetWindowSize(380, 240);
    for (int polls = 0; polls < 100 && GetScreenHeight() != 240; polls++) {
        WaitTime(0.01);
        PollInputEvents();
    }
    ASSERT_EQ(GetScreenHeight(), 240);
    drawframe();
    Image view = target();
    for (int y : {200, 600, 879}) EXPECT_TRUE(near(GetImageColor(view, 960, y), lit(BACKGROUND))) << "row " << y;
    EXPECT_TRUE(same(GetImageColor(view, 960, 880), BARCOLOUR));
    UnloadImage(view);
}

// ---- Uniforms, as the driver holds them after a frame -----------------------------------

typedef void (*getuniformfloats)(unsigned program, int location, float* values);
typedef void (*getuniformints)(unsigned program, int location, int* values);

std::vector<float> uniformfloats(const Shader& shader, const char* name, int count)
{
    auto get = reinterpret_cast<getuniformfloats>(glfwGetProcAddress("glGetUniformfv"));
    std::vector<float> values(16, NAN);
    int location = GetShaderLocation(shader, name);
    EXPECT_NE(location, -1) << name;
    if (location != -1) get(shader.id, location, values.data());
    values.resize(count);
    return values;
}

int uniformint(const Shader& shader, const char* name)
{
    auto get = reinterpret_cast<getuniformints>(glfwGetProcAddress("glGetUniformiv"));
    int value = -12345;
    int location = GetShaderLocation(shader, name);
    EXPECT_NE(location, -1) << name;
    if (location != -1) get(shader.id, location, &value);
    return value;
}

TEST(Uniforms, TheStatisticsAndTheClockReachTheBarWhileItIsHidden)
{
    startgame(groundfixture({}).res);
    runframes();
    f1 = false;
    playerstats& stats = world.stats;
    const struct {
        const char* name;
        float* field;
        float value;
    } statistics[] = {
        {"health", &stats.health, 0.11f},   {"stamina", &stats.stamina, 0.22f},
        {"mana", &stats.mana, 0.33f},       {"energy", &stats.energy, 0.44f},
        {"fatigue", &stats.fatigue, 0.55f}, {"radioactivity", &stats.radioactivity, 0.66f},
        {"xp", &stats.xp, 0.77f},
    };
    for (const auto& s : statistics) *s.field = s.value;
    float before = static_cast<float>(GetTime());
    runframes();
    float after = static_cast<float>(GetTime());
    for (const auto& s : statistics) EXPECT_FLOAT_EQ(uniformfloats(toolbarshader, s.name, 1)[0], s.value) << s.name;
    float time = uniformfloats(toolbarshader, "time", 1)[0];
    EXPECT_GE(time, before);
    EXPECT_LE(time, after);
}

TEST(Uniforms, TheTileShaderGetsItsValuesEveryFrameFromTheFirstPersonCamera)
{
    startgame(groundfixture({}).res);
    lookdownat(300, 700);
    world.third.position = {1, 50, 1};
    world.third.target = {0, 0, 0};
    thirdperson = true;
    flip = 1;
    runframes();
    EXPECT_EQ(flip, 0);
    EXPECT_EQ(uniformint(tilemat.shader, "flip"), 0);
    EXPECT_EQ(uniformint(tilemat.shader, "cols"), 16);
    std::vector<float> size = uniformfloats(tilemat.shader, "size", 2);
    EXPECT_FLOAT_EQ(size[0], WORLDSIDE);
    EXPECT_FLOAT_EQ(size[1], WORLDSIDE);
    std::vector<float> campos = uniformfloats(tilemat.shader, "campos", 3);
    EXPECT_FLOAT_EQ(campos[0], world.camera.position.x) << "campos is the first-person camera's in third person too";
    EXPECT_FLOAT_EQ(campos[1], world.camera.position.y);
    EXPECT_FLOAT_EQ(campos[2], world.camera.position.z);
    std::vector<float> colour = uniformfloats(tilemat.shader, "fragColor", 4);
    for (int i = 0; i < 4; i++) EXPECT_FLOAT_EQ(colour[i], daycol[i]) << i;
    std::vector<float> modelmat = uniformfloats(tilemat.shader, "modelmat", 16);
    for (int i = 0; i < 16; i++) EXPECT_FLOAT_EQ(modelmat[i], i % 5 == 0 ? 1.0f : 0.0f) << i;
}

}  // namespace
