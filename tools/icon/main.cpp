// gameicon: draws the desktop icon of the game from its own art.
//
//   gameicon <resource dir> <icon.png out> <size>
//
// The wanderer of "defaultplayer/player.png" stands on a strip of the grass tile of
// "images/tilesheet.png" under a piece of "images/sky.png", on a 32 x 32 pixel-art square
// with rounded corners, enlarged without smoothing to size x size.
#include <raylib.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/scenes/world/tiles.h"

namespace {

constexpr int ART = 32;               // side of the icon before enlarging
constexpr int GROUNDTOP = 22;         // first row of grass
constexpr int TILE = 16;              // tile side in the sheet
constexpr int SPRITEW = 16;           // the sprite's width: all of player.png
constexpr int SKYX = 300, SKYY = 28;  // a piece of the sky with a cloud's edge in it
constexpr int CORNER = 3;             // radius of the rounded corners

constexpr int GRASSX = sheetcolumn(TILE_GRASS) * TILE;  // the grass tile's cell in the sheet
constexpr int GRASSY = sheetrow(TILE_GRASS) * TILE;

[[noreturn]] void fail(const std::string& why)
{
    std::fprintf(stderr, "gameicon: %s\n", why.c_str());
    std::exit(1);
}

Image readimage(const std::string& path)
{
    Image image = LoadImage(path.c_str());
    if (!image.data) fail("cannot read " + path);
    ImageFormat(&image, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
    return image;
}

// Outside the quarter circles that round the square's corners.
bool cutcorner(int x, int y)
{
    int dx = x < CORNER ? CORNER - x : (x >= ART - CORNER ? x - (ART - CORNER - 1) : 0);
    int dy = y < CORNER ? CORNER - y : (y >= ART - CORNER ? y - (ART - CORNER - 1) : 0);
    return dx * dx + dy * dy > CORNER * CORNER;
}

Image drawicon(const std::string& resdir)
{
    Image sky = readimage(resdir + "/images/sky.png");
    Image sheet = readimage(resdir + "/images/tilesheet.png");
    Image player = readimage(resdir + "/defaultplayer/player.png");
    if (sky.width < SKYX + ART || sky.height < SKYY + GROUNDTOP) fail("sky.png is too small for the icon");
    if (sheet.width < GRASSX + TILE || sheet.height < GRASSY + TILE) fail("tilesheet.png is too small for the icon");
    if (player.width < SPRITEW || player.height < ART) fail("player.png is too small for the icon");

    Image icon = GenImageColor(ART, ART, BLANK);
    Rectangle skypiece = {static_cast<float>(SKYX), static_cast<float>(SKYY), ART, GROUNDTOP};
    ImageDraw(&icon, sky, skypiece, {0, 0, ART, GROUNDTOP}, WHITE);
    for (int x = 0; x < ART; x += TILE)
        ImageDraw(&icon, sheet, {static_cast<float>(GRASSX), static_cast<float>(GRASSY), TILE, ART - GROUNDTOP},
                  {static_cast<float>(x), GROUNDTOP, TILE, ART - GROUNDTOP}, WHITE);
    ImageDraw(&icon, player, {0, 0, SPRITEW, ART}, {(ART - SPRITEW) / 2.0f, 0, SPRITEW, ART}, WHITE);
    for (int y = 0; y < ART; y++)
        for (int x = 0; x < ART; x++)
            if (cutcorner(x, y)) ImageDrawPixel(&icon, x, y, BLANK);
    UnloadImage(sky);
    UnloadImage(sheet);
    UnloadImage(player);
    return icon;
}

}  // namespace

int main(int argc, char** argv)
{
    int size = argc == 4 ? std::atoi(argv[3]) : 0;
    if (size < ART) {
        std::fprintf(stderr, "usage: gameicon <resource dir> <icon.png out> <size, at least 32>\n");
        return 2;
    }
    SetTraceLogLevel(LOG_WARNING);
    Image icon = drawicon(argv[1]);
    ImageResizeNN(&icon, size, size);
    if (!ExportImage(icon, argv[2])) fail(std::string("cannot write ") + argv[2]);
    UnloadImage(icon);
    return 0;
}
