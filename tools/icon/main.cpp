// gameicon: draws the desktop icon of the game from its own art.
//
//   gameicon <resource dir> <icon.png out> <size>
//   gameicon <resource dir> <icon.ico out> <size> [size...]
//
// The second form writes Windows' icon format, one picture for each size, each stored as a
// PNG inside it (as Windows takes them since Vista).
//
// The wanderer of "defaultplayer/player.png" stands on a strip of the grass tile of
// "images/tilesheet.png" under a piece of "images/sky.png", on a 32 x 32 pixel-art square
// with rounded corners, enlarged without smoothing to size x size.
#include <raylib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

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

constexpr int ICONDIR = 6, ICONDIRENTRY = 16;  // the .ico header and its entry for each picture
constexpr int ICOMAX = 256;                    // the largest side an .ico picture may have

void put16(std::vector<unsigned char>& out, size_t at, uint32_t value)
{
    out[at] = value & 0xff;
    out[at + 1] = (value >> 8) & 0xff;
}

void put32(std::vector<unsigned char>& out, size_t at, uint32_t value)
{
    put16(out, at, value & 0xffff);
    put16(out, at + 2, value >> 16);
}

// An icon file of the art enlarged to each size, every picture a PNG of 32-bit RGBA.
std::vector<unsigned char> icofile(const Image& art, const std::vector<int>& sizes)
{
    std::vector<unsigned char> file(ICONDIR + ICONDIRENTRY * sizes.size());
    put16(file, 2, 1);  // an icon, not a cursor
    put16(file, 4, static_cast<uint32_t>(sizes.size()));
    for (size_t i = 0; i < sizes.size(); i++) {
        Image picture = ImageCopy(art);
        ImageResizeNN(&picture, sizes[i], sizes[i]);
        int length = 0;
        unsigned char* png = ExportImageToMemory(picture, ".png", &length);
        UnloadImage(picture);
        if (!png) fail("cannot make the PNG of the " + std::to_string(sizes[i]) + " pixel icon");
        size_t entry = ICONDIR + ICONDIRENTRY * i;
        file[entry] = file[entry + 1] = static_cast<unsigned char>(sizes[i] % ICOMAX);  // 0 stands for 256
        put16(file, entry + 4, 1);                                                      // colour planes
        put16(file, entry + 6, 32);                                                     // bits per pixel
        put32(file, entry + 8, static_cast<uint32_t>(length));
        put32(file, entry + 12, static_cast<uint32_t>(file.size()));
        file.insert(file.end(), png, png + length);
        MemFree(png);
    }
    return file;
}

bool endswith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string out = argc >= 3 ? argv[2] : "";
    bool ico = endswith(out, ".ico");
    std::vector<int> sizes;
    for (int i = 3; i < argc; i++) sizes.push_back(std::atoi(argv[i]));
    bool usable = !sizes.empty() && (ico || sizes.size() == 1);
    for (int size : sizes) usable = usable && size >= ART && (!ico || size <= ICOMAX);
    if (!usable) {
        std::fprintf(stderr,
                     "usage: gameicon <resource dir> <icon.png out> <size, at least 32>\n"
                     "       gameicon <resource dir> <icon.ico out> <size, 32 to 256>...\n");
        return 2;
    }
    SetTraceLogLevel(LOG_WARNING);
    Image icon = drawicon(argv[1]);
    if (ico) {
        std::vector<unsigned char> file = icofile(icon, sizes);
        if (!SaveFileData(out.c_str(), file.data(), static_cast<int>(file.size()))) fail("cannot write " + out);
    } else {
        ImageResizeNN(&icon, sizes[0], sizes[0]);
        if (!ExportImage(icon, out.c_str())) fail("cannot write " + out);
    }
    UnloadImage(icon);
    return 0;
}
