// _texturegen: the animated tiles and the sky. See _texturegen.h.
#include "_texturegen.h"

#include "../../../platform.h"
#include "../../../term.h"
#include "../../io.h"
#include "_render.h"
#include "tiles.h"
#include "world.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <raymath.h>
#include <rlgl.h>
#include <set>
#include <string>
#include <vector>

const char* sheetfile = "res/images/tilesheet.png";
FastNoiseLite texturenoise(1337);
float dragx = 0, dragz = 0;

gradient grass = {{0.0f, {20, 110, 18, 255}}, {0.1f, {55, 156, 60, 255}}, {0.98f, {111, 255, 122, 255}}};
gradient water = {{0.1f, {100, 150, 200, 255}},
                  {0.38f, {162, 205, 255, 255}},
                  {0.58f, {255, 255, 255, 255}},
                  {0.98f, {162, 205, 255, 255}}};
gradient lava = {
    {0.1f, {130, 26, 0, 255}}, {0.38f, {223, 66, 0, 255}}, {0.58f, {255, 180, 180, 255}}, {0.98f, {223, 66, 0, 255}}};

int tileX = sheetcolumn(TILE_GRASS), tileY = sheetrow(TILE_GRASS);
int roadsx[ROADCOUNT] = {sheetcolumn(ROADTILES[0]), sheetcolumn(ROADTILES[1]), sheetcolumn(ROADTILES[2]),
                         sheetcolumn(ROADTILES[3]), sheetcolumn(ROADTILES[4]), sheetcolumn(ROADTILES[5])};
int roadsz[ROADCOUNT] = {sheetrow(ROADTILES[0]), sheetrow(ROADTILES[1]), sheetrow(ROADTILES[2]),
                         sheetrow(ROADTILES[3]), sheetrow(ROADTILES[4]), sheetrow(ROADTILES[5])};
float previdx;
bool genpixel;
char buf[32];

static gradient phase(Color cloud, Color sky) { return {{0.0f, cloud}, {0.4f, sky}}; }

gradient daynight[6] = {
    phase({121, 121, 121, 255}, {30, 0, 21, 255}),   // night
    phase({192, 192, 192, 255}, {0, 110, 90, 255}),  // dawn
    phase({245, 245, 245, 255}, {64, 142, 139, 255}), phase({140, 140, 140, 255}, {92, 46, 0, 255}),
    phase({121, 121, 121, 255}, {24, 0, 0, 255}),     phase({24, 24, 24, 255}, {0, 0, 0, 255}),
};

short rows[8][2] = {{0, 11}, {10, 21}, {20, 31}, {30, 41}, {40, 51}, {50, 61}, {60, 71}, {70, 81}};
char row = 0;
bool first = true;

static const int SKYBANDROWS = 81;   // the bands reach row 80
static const int SHEETCHANNELS = 4;  // bytes per pixel of the 8-bit RGBA sheet
static const Color BLACKEDGE = {0, 0, 0, 255};

//----------------------------------------------------------------------------------------
// Colour rules
//----------------------------------------------------------------------------------------

Color grasscolor(float v)
{
    if (v >= 0.98f) return grass.at(0.98f);
    if (v >= 0.1f) return ColorLerp(grass.at(0.1f), grass.at(0.98f), (v - 0.1f) / 0.88f);
    if (v >= 0) return ColorLerp(grass.at(0.0f), grass.at(0.1f), v * 10);
    return grass.at(0.0f);
}

Color stopcolor(float n, const gradient& stops)
{
    if (n >= 0.98f) return stops.at(0.98f);
    if (n >= 0.58f) return ColorLerp(stops.at(0.58f), stops.at(0.98f), (n - 0.58f) / 0.4f);
    if (n >= 0.38f) return ColorLerp(stops.at(0.38f), stops.at(0.58f), (n - 0.38f) / 0.2f);
    if (n >= 0.1f) return ColorLerp(stops.at(0.1f), stops.at(0.38f), (n - 0.1f) / 0.28f);
    return stops.at(0.1f);
}

//----------------------------------------------------------------------------------------
// Images the passes can paint
//----------------------------------------------------------------------------------------

// Whether a message is new this run: each one is said once, not at every tick.
static bool firsttime(const std::string& message)
{
    static std::set<std::string> said;
    return said.insert(message).second;
}

// A problem with a picture, once for each file and problem.
static void reportonce(const char* file, const char* problem)
{
    std::string line = TextFormat("%s: %s; its animation is skipped", file, problem);
    if (firsttime(line)) error("%s", line.c_str());
}

// A picture in another pixel format is converted to the one its pass writes, with one
// line the first time each file needs it.
static void convert(Image& image, int format, const char* file, const char* formatname)
{
    ImageFormat(&image, format);
    if (image.format != format) return;
    std::string line = TextFormat("%s is not %s: converted for its animation", file, formatname);
    if (firsttime(line)) warning("%s", line.c_str());
}

// Whether a picture was read and is in the pixel format its pass writes, converting it in
// place when it is not; `what` names it in the messages.
static bool ensureformat(Image& image, int format, const char* file, const char* what, const char* formatname)
{
    if (!image.data || image.width <= 0 || image.height <= 0) {
        reportonce(file, (std::string(what) + " could not be read").c_str());
        return false;
    }
    if (image.format != format) convert(image, format, file, formatname);
    if (image.format != format) {
        reportonce(file, (std::string(what) + " cannot be converted to " + formatname).c_str());
        return false;
    }
    return true;
}

// The passes write 4 bytes per pixel into 16 rows of square tiles.
static bool paintablesheet()
{
    if (!ensureformat(sheet, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8, sheetfile, "the tile sheet", "8-bit RGBA"))
        return false;
    if (sheet.height < (sheet.width / SHEETCOLUMNS) * SHEETCOLUMNS) {
        reportonce(sheetfile, "the tile sheet has fewer than 16 rows of tiles");
        return false;
    }
    return true;
}

// The sky writes 3 bytes per pixel into at least 81 rows.
static bool paintablesky()
{
    static const char* SKYFILE = "res/images/sky.png";
    if (!ensureformat(skybox, PIXELFORMAT_UNCOMPRESSED_R8G8B8, SKYFILE, "the sky", "8-bit RGB")) return false;
    if (skybox.height < SKYBANDROWS) {
        reportonce(SKYFILE, "the sky has fewer than 81 rows");
        return false;
    }
    return true;
}

//----------------------------------------------------------------------------------------
// Tile passes
//----------------------------------------------------------------------------------------

static unsigned char* sheetpixel(int tilex, int tilez, int size, int x, int z)
{
    size_t column = static_cast<size_t>(tilex) * size + x, line = static_cast<size_t>(tilez) * size + z;
    return static_cast<unsigned char*>(sheet.data) + (line * sheet.width + column) * 4;
}

static void writecolor(unsigned char* pixel, Color c)
{
    pixel[0] = c.r;
    pixel[1] = c.g;
    pixel[2] = c.b;
}

// A road pixel takes the grass colour where the picture has the verge's green, or where an
// earlier tick painted it, since its green is gone by then.
static bool isverge(const unsigned char* pixel)
{
    return (pixel[0] == VERGE.r && pixel[1] == VERGE.g && pixel[2] == VERGE.b) || pixel[3] == PAINTEDVERGEALPHA;
}

void grassnoise(FastNoiseLite& noise)
{
    noise.SetFractalType(FastNoiseLite::FractalType_None);
    noise.SetFractalOctaves(0);
    noise.SetFrequency(1.0f);
    noise.SetNoiseType(FastNoiseLite::NoiseType_Value);
    noise.SetDomainWarpType(FastNoiseLite::DomainWarpType_BasicGrid);
}

void waternoise(FastNoiseLite& noise)
{
    noise.SetFractalType(FastNoiseLite::FractalType_PingPong);
    noise.SetFractalOctaves(2);
    noise.SetFrequency(0.22f);
    noise.SetNoiseType(FastNoiseLite::NoiseType_OpenSimplex2S);
    noise.SetFractalLacunarity(2.0f);
    noise.SetFractalGain(0.5f);
    noise.SetFractalPingPongStrength(1.339f);
    noise.SetDomainWarpType(FastNoiseLite::DomainWarpType_BasicGrid);
}

void lavanoise(FastNoiseLite& noise)
{
    noise.SetFrequency(0.1f);
    noise.SetNoiseType(FastNoiseLite::NoiseType_Perlin);
    noise.SetFractalType(FastNoiseLite::FractalType_PingPong);
}

void skynoise(FastNoiseLite& noise)
{
    noise.SetFrequency(0.5f);
    noise.SetFractalOctaves(4);
}

static void grasspass(int size)
{
    grassnoise(texturenoise);

    // Sampling every other pixel and averaging streaks the grass along the columns.
    previdx = texturenoise.GetNoise(0.0f, y, 0.0f);
    genpixel = true;
    for (int x = 0; x < size; x++) {
        for (int z = 0; z < size; z++) {
            if (genpixel) previdx = Lerp(previdx, texturenoise.GetNoise(static_cast<float>(x), y, z + dragz), 0.5f);
            Color c = grasscolor(previdx);
            writecolor(sheetpixel(tileX, tileY, size, x, z), c);
            for (int road = 0; road < ROADCOUNT; road++) {
                unsigned char* pixel = sheetpixel(roadsx[road], roadsz[road], size, x, z);
                if (!isverge(pixel)) continue;
                writecolor(pixel, c);
                pixel[3] = PAINTEDVERGEALPHA;
            }
            genpixel = !genpixel;
        }
    }
}

static void liquidpass(int size, const gradient& stops, int tilex, int tilez)
{
    for (int x = 0; x < size; x++) {
        for (int z = 0; z < size; z++) {
            float n = texturenoise.GetNoise(x + dragx, y * 4, z + dragz);
            unsigned char* pixel = sheetpixel(tilex, tilez, size, x, z);
            writecolor(pixel, stopcolor(n, stops));
            pixel[3] = 255;
        }
    }
}

static void waterpass(int size)
{
    waternoise(texturenoise);
    liquidpass(size, water, sheetcolumn(TILE_WATER), sheetrow(TILE_WATER));
}

static void lavapass(int size)
{
    lavanoise(texturenoise);
    liquidpass(size, lava, sheetcolumn(TILE_LAVA), sheetrow(TILE_LAVA));
}

//----------------------------------------------------------------------------------------
// Sky
//----------------------------------------------------------------------------------------

// The first refresh paints the whole sky three times, so that the averaged pixels settle;
// later ones repaint one band each.
static skyband refreshsky()
{
    skynoise(texturenoise);
    skyband painted = {0, 0};
    if (!paintablesky()) {
        gensky(0, 0, 0, 0);
    } else if (first) {
        for (int pass = 0; pass < 3; pass++) gensky(0, 0, skybox.width, skybox.height);
        painted = {0, skybox.height};
    } else {
        painted = {rows[static_cast<int>(row)][0], rows[static_cast<int>(row)][1]};
        gensky(0, painted.top, skybox.width, painted.end);
    }
    row = static_cast<char>((row + 1) % 8);
    first = false;
    return painted;
}

static unsigned char* skypixel(int x, int z)
{
    return static_cast<unsigned char*>(skybox.data) + (static_cast<size_t>(z) * skybox.width + x) * 3;
}

static Color readsky(int x, int z)
{
    const unsigned char* pixel = skypixel(x, z);
    return {pixel[0], pixel[1], pixel[2], 255};
}

// Where each column of the sky picture lies on the circle around the view, so that the
// noise is sampled once around and the picture wraps: worked out again only when the
// picture's width changes, not for every pixel of every tick.
struct skycolumn {
    float cosine, sine;
};

static const std::vector<skycolumn>& skycircle()
{
    static std::vector<skycolumn> columns;
    if (columns.size() != static_cast<size_t>(skybox.width)) {
        columns.resize(skybox.width);
        for (int x = 0; x < skybox.width; x++) {
            float theta = 2 * PI * x / skybox.width;
            columns[x] = {cosf(theta), sinf(theta)};
        }
    }
    return columns;
}

void gensky(int startx, int startz, int width, int height)
{
    int now = daytime, next = daytime == 5 ? 0 : daytime + 1;
    Color sky1 = ColorLerp(daynight[now].at(0.0f), daynight[next].at(0.0f), hourcycle);  // clouds
    Color sky3 = ColorLerp(daynight[now].at(0.4f), daynight[next].at(0.4f), hourcycle);  // clear sky
    daycol[0] = (sky1.r + sky3.r) / 512.0f;
    daycol[1] = (sky1.g + sky3.g) / 512.0f;
    daycol[2] = (sky1.b + sky3.b) / 512.0f;
    if (startz >= height || startx >= width) return;

    // Rows run from the bottom of the sky sphere to its top; columns once around it, so
    // the pattern meets itself at the left and right edges.
    const std::vector<skycolumn>& circle = skycircle();
    for (int z = startz; z < height; z++) {
        float phi = z * PI / 99 - PI / 2;
        float r = 3 * cosf(phi), h = 6 * sinf(phi);
        for (int x = startx; x < width; x++) {
            Color c;
            if (z % 2 == 0 && x % 2 == 0) {
                float m = texturenoise.GetNoise(r * circle[x].cosine, h, r * circle[x].sine, y * 0.02f);
                if (m >= 0.8f) c = sky1;
                else if (m < 0.4f) c = sky3;
                else c = ColorLerp(sky3, sky1, Clamp((m - 0.4f) / 0.4f, 0, 1));
            } else if (z % 2 == 1) {
                Color above = z >= 1 ? readsky(x, z - 1) : BLACKEDGE;
                Color below = z < height - 1 ? readsky(x, z + 1) : BLACKEDGE;
                c = ColorLerp(above, below, 0.5f);
            } else {
                Color left = x >= 1 ? readsky(x - 1, z) : BLACKEDGE;
                Color right = x < width - 1 ? readsky(x + 1, z) : BLACKEDGE;
                c = ColorLerp(left, right, 0.5f);
            }
            writecolor(skypixel(x, z), c);
        }
    }
}

//----------------------------------------------------------------------------------------
// The texture tick
//----------------------------------------------------------------------------------------

// The ground's shader reads each cell's mean colour, and the means of square blocks of it,
// from the sheet's mipmaps, down to the level where one texel is one cell: no texel of those
// levels takes colour from two cells. Between levels it blends, within one it takes the
// nearest texel. A sheet whose cells or sides are odd has no level but its own: a filter
// that asked for more would leave the texture incomplete, and the ground black.
static void sheetfilter()
{
    SetTextureFilter(tilesheet, TEXTURE_FILTER_POINT);
    if (tilesheet.mipmaps > 1)
        rlTextureParameters(tilesheet.id, RL_TEXTURE_MIN_FILTER, RL_TEXTURE_FILTER_NEAREST_MIP_LINEAR);
}

// The painted sheet followed by its mipmaps, for as long as a cell's edge halves evenly, so
// that no texel of any level takes colour from two cells. The buffer and its levels are
// kept from one tick to the next.
struct chainlevel {
    size_t start;       // where the level starts in the chain
    int width, height;  // in texels
};
static std::vector<unsigned char> chain;
static std::vector<chainlevel> chainlevels;
// The chain holds the mipmaps of the sheet now loaded, and the tile sheet's texture is the
// one last sent from it: a tick needs to halve again only the cells it repainted.
static bool chainfitssheet = false;

// A rectangle of texels of the painted sheet, and of the levels it halves into.
struct sheetarea {
    int x, y, width, height;
};

static sheetarea halved(sheetarea area) { return {area.x / 2, area.y / 2, area.width / 2, area.height / 2}; }

static unsigned char* chaintexel(const chainlevel& mip, int x, int line)
{
    return chain.data() + mip.start + (static_cast<size_t>(line) * mip.width + x) * SHEETCHANNELS;
}

// Where the levels that halve cells evenly end, and the tail of the chain begins.
static size_t celllevels;

// Lays the levels out for the sheet's size; the buffer grows only for a larger sheet. A
// chain of more than one level goes on down to 1 x 1 past the cell levels: OpenGL ES (a
// browser's WebGL) takes a chain that stops early for an incomplete texture, and draws it
// black. The ground never reads those last levels, whose texels mix cells.
static void layoutchain()
{
    chainlevels.clear();
    size_t end = 0;
    int width = sheet.width, height = sheet.height, cell = sheet.width / SHEETCOLUMNS;
    for (;; width /= 2, height /= 2, cell /= 2) {
        chainlevels.push_back({end, width, height});
        end += static_cast<size_t>(width) * height * SHEETCHANNELS;
        if (cell % 2 != 0 || width % 2 != 0 || height % 2 != 0) break;
    }
    celllevels = chainlevels.size();
    while (celllevels > 1 && (width > 1 || height > 1)) {
        width = std::max(1, width / 2);
        height = std::max(1, height / 2);
        chainlevels.push_back({end, width, height});
        end += static_cast<size_t>(width) * height * SHEETCHANNELS;
    }
    chain.resize(end);
}

// The levels past the cell levels, each made whole from the one before: a texel is the
// mean of the texels of the level before that fall inside it.
static void maketail()
{
    for (size_t mip = celllevels; mip < chainlevels.size(); mip++) {
        const chainlevel &above = chainlevels[mip - 1], &below = chainlevels[mip];
        int spanx = above.width / below.width, spany = above.height / below.height;
        for (int line = 0; line < below.height; line++) {
            unsigned char* to = chaintexel(below, 0, line);
            for (int x = 0; x < below.width; x++) {
                for (int c = 0; c < SHEETCHANNELS; c++, to++) {
                    int sum = 0;
                    for (int dy = 0; dy < spany; dy++)
                        for (int dx = 0; dx < spanx; dx++)
                            sum += chaintexel(above, x * spanx + dx, line * spany + dy)[c];
                    *to = static_cast<unsigned char>((sum + spanx * spany / 2) / (spanx * spany));
                }
            }
        }
    }
}

// The area of the sheet into level 0, then halved into each level after it: every texel
// the mean of 2 x 2 texels of the level before, per channel.
static void makemipmaps(sheetarea area)
{
    const unsigned char* pixels = static_cast<const unsigned char*>(sheet.data);
    for (int line = area.y; line < area.y + area.height; line++) {
        const unsigned char* from = pixels + (static_cast<size_t>(line) * sheet.width + area.x) * SHEETCHANNELS;
        memcpy(chaintexel(chainlevels[0], area.x, line), from, static_cast<size_t>(area.width) * SHEETCHANNELS);
    }
    for (size_t mip = 1; mip < celllevels; mip++) {
        area = halved(area);
        const chainlevel& above = chainlevels[mip - 1];
        for (int line = area.y; line < area.y + area.height; line++) {
            const unsigned char* top = chaintexel(above, 2 * area.x, 2 * line);
            const unsigned char* bottom = chaintexel(above, 2 * area.x, 2 * line + 1);
            unsigned char* to = chaintexel(chainlevels[mip], area.x, line);
            for (int x = 0; x < area.width; x++, top += 2 * SHEETCHANNELS, bottom += 2 * SHEETCHANNELS)
                for (int c = 0; c < SHEETCHANNELS; c++, to++)
                    *to = static_cast<unsigned char>(
                        (top[c] + top[c + SHEETCHANNELS] + bottom[c] + bottom[c + SHEETCHANNELS] + 2) / 4);
        }
    }
}

// The cells a tick paints: the grass, the road tiles with their verges, the water and the lava.
static const int REPAINTEDCELLS = 3 + ROADCOUNT;

static std::array<sheetarea, REPAINTEDCELLS> repaintedareas()
{
    int size = sheet.width / SHEETCOLUMNS;
    auto area = [size](int column, int line) { return sheetarea{column * size, line * size, size, size}; };
    std::array<sheetarea, REPAINTEDCELLS> areas = {area(tileX, tileY),
                                                   area(sheetcolumn(TILE_WATER), sheetrow(TILE_WATER)),
                                                   area(sheetcolumn(TILE_LAVA), sheetrow(TILE_LAVA))};
    for (int road = 0; road < ROADCOUNT; road++) areas[3 + road] = area(roadsx[road], roadsz[road]);
    return areas;
}

// The chain sent up whole, in a texture made anew: raylib updates only a texture's first
// level, and making the levels on the processor is cheaper than the renderer's own.
static void sendchain()
{
    Image withmipmaps = {chain.data(), sheet.width, sheet.height, static_cast<int>(chainlevels.size()), sheet.format};
    UnloadTexture(tilesheet);
    tilesheet = LoadTextureFromImage(withmipmaps);
    sheetfilter();
}

// The whole chain, made and sent up.
static void remakesheettexture()
{
    layoutchain();
    makemipmaps({0, 0, sheet.width, sheet.height});
    maketail();
    sendchain();
    chainfitssheet = true;
}

// Only the repainted cells halved again at every level; the chain goes up whole.
static void updatesheettexture()
{
    for (const sheetarea& area : repaintedareas()) makemipmaps(area);
    maketail();
    sendchain();
}

// The painted sheet goes up with its mipmaps, made here: the renderer's own making of them
// waits for it to finish everything drawn before, which on a software renderer costs more
// than the whole repaint. A sheet that is never painted keeps the texture loaded from its
// file, whose mipmaps the renderer makes once.
static void uploadsheet(bool painted)
{
    if (!painted) {
        if (tilesheet.id != 0 && tilesheet.mipmaps == 1) {
            GenTextureMipmaps(&tilesheet);
            sheetfilter();
        }
        return;
    }
    if (chainfitssheet) updatesheettexture();
    else remakesheettexture();
}

// Sends the sky's repainted rows to its texture, remaking the texture when the picture no
// longer matches it (after a conversion).
static void uploadsky(skyband painted)
{
    if (!skybox.data) return;
    if (skytexture.width == skybox.width && skytexture.height == skybox.height && skytexture.format == skybox.format) {
        Rectangle band = {0, static_cast<float>(painted.top), static_cast<float>(skybox.width),
                          static_cast<float>(painted.end - painted.top)};
        if (painted.end > painted.top) UpdateTextureRec(skytexture, band, skypixel(0, painted.top));
        return;
    }
    UnloadTexture(skytexture);
    skytexture = LoadTextureFromImage(skybox);
}

void sheetreplaced() { chainfitssheet = false; }

paintedtextures painttextures()
{
    bool paintable = paintablesheet();
    int size = paintable ? sheet.width / SHEETCOLUMNS : 0;
    grasspass(size);
    waterpass(size);
    lavapass(size);
    skyband sky = refreshsky();
    return {paintable, sky};
}

void updatetextures()
{
    dragx += 0.5f;
    dragz += 1.5f;
    unsigned long long start = cyclecount();
    paintedtextures painted = painttextures();
    unsigned long long end = cyclecount();
    format_number(static_cast<long long>(end - start), buf);
    success("cycles: %s", buf);
    uploadsheet(painted.sheet);
    uploadsky(painted.sky);
}
