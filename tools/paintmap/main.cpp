// paintmap: turns a picture painted in the colours of "tilemap.bmp" back into the painted map
// "coolworld.png" that the game reads.
//
//   paintmap <picture> <tilesheetl4.png> <coolworld.png out>
//
// When the game ends it saves its world as tilemap.bmp, each tile of id t in the colour of
// pixel t of the l4 tile sheet, whose first 256 pixels are all different. This reads such a
// picture, edited or not, and writes each pixel's tile id as one grey byte, so an unedited
// picture gives back exactly the map it was saved from. A picture of the wrong size, or with
// colours that are no tile's (listed with their positions and the nearest tile colour, the
// one most likely meant), is refused and nothing is written. The map is first written beside
// its destination and then moved over it, so a failed write leaves the old map as it was.
#include <raylib.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/scenes/world/tiles.h"

namespace {

constexpr int LISTEDPOSITIONS = 20;  // unknown colours shown one by one; the rest are counted

using palette = std::unordered_map<uint32_t, uint8_t>;  // 0xRRGGBB to tile id, one colour per tile id

// The names players know the tiles by; the ids in between are named by their family.
struct tilename {
    int first, last;  // ids
    const char* name;
};
constexpr tilename one(int id, const char* name) { return {id, id, name}; }
constexpr tilename sheetrowof(int row, const char* name)
{
    return {row * SHEETCOLUMNS, (row + 1) * SHEETCOLUMNS - 1, name};
}
constexpr tilename TILENAMES[] = {
    one(TILE_EARTH, "earth"),
    one(TILE_GRASS, "grass"),
    one(TILE_MEADOW, "meadow"),
    one(TILE_FARMLAND, "farmland"),
    one(TILE_STEPPE, "steppe"),
    one(TILE_SCORCHED, "scorched ground"),
    one(TILE_MIST, "mist"),
    one(TILE_GLACIER, "glacier"),
    one(TILE_SNOW, "snow"),
    one(TILE_TUNDRA, "tundra"),
    one(TILE_FOREST, "forest"),
    one(TILE_ROCK, "rock"),
    one(TILE_GRAVEL, "gravel"),
    one(TILE_MOUNTAIN, "mountain"),
    one(TILE_SNOWYPINES, "snowy pines"),
    one(TILE_JUNGLE, "jungle"),
    one(TILE_SALT, "salt flat"),
    one(TILE_MUD, "mud"),
    one(TILE_SAND, "sand"),
    one(TILE_RUINS, "ruins"),
    one(TILE_RUINEDWALL, "ruined wall"),
    one(TILE_PLAZA, "plaza"),
    one(TILE_WOODFLOOR, "wooden floor"),
    one(TILE_DUNES, "dunes"),
    one(TILE_BEACH, "beach"),
    one(TILE_ICE, "ice"),
    one(TILE_ASH, "ash"),
    one(TILE_OBSIDIAN, "obsidian"),
    one(TILE_ROADNS, "road, north-south"),
    one(TILE_ROADEW, "road, east-west"),
    one(TILE_ROADCROSSING, "road crossing"),
    one(TILE_ROADBENDSE, "road bend"),
    {TILE_ROADBENDSE + 1, TILE_ROADTEWS - 1, "grass and meadow ground"},
    one(TILE_ROADTEWS, "road junction"),
    one(TILE_ROADEND, "road's end"),
    {TILE_ROADEND + 1, TILE_BASALT - 1, "grass and meadow ground"},
    one(TILE_BASALT, "basalt"),
    {TILE_BASALT + 1, 4 * SHEETCOLUMNS - 1, "volcanic ground"},
    sheetrowof(4, "floor or roof"),
    sheetrowof(5, "field"),
    sheetrowof(6, "wood"),
    sheetrowof(7, "snow and ice ground"),
    sheetrowof(8, "rock ground"),
    sheetrowof(9, "ruins and settlement ground"),
    sheetrowof(10, "shore and wetland ground"),
    sheetrowof(11, "jungle and savanna ground"),
    sheetrowof(12, "desert ground"),
    sheetrowof(13, "built ground"),
    sheetrowof(14, "glazed tile"),
    {15 * SHEETCOLUMNS, FIRSTBRIDGE - 1, "rune or crater"},
    one(TILE_BRIDGENS, "bridge, north-south"),
    one(TILE_BRIDGEEW, "bridge, east-west"),
    one(TILE_BRIDGECROSSING, "bridge crossing"),
    one(TILE_JETTY, "jetty"),
    one(TILE_ROPEBRIDGE, "rope bridge"),
    one(TILE_SWAMPWATER, "swamp water"),
    one(TILE_DEEPWATER, "deep water"),
    one(TILE_COLDWATER, "cold water"),
    one(TILE_LAVA, "lava"),
    one(TILE_WATER, "water"),
};

// Every id has exactly one name: the entries follow one another from 0 to the last id.
constexpr bool namesevery()
{
    int next = 0;
    for (const tilename& t : TILENAMES) {
        if (t.first != next || t.last < t.first) return false;
        next = t.last + 1;
    }
    return next == TILEKINDS;
}
static_assert(namesevery(), "TILENAMES must name every tile id once, in order");

const char* nameof(int id)
{
    for (const tilename& t : TILENAMES)
        if (id >= t.first && id <= t.last) return t.name;
    return "tile";
}

uint32_t rgbkey(Color c) { return static_cast<uint32_t>(c.r) << 16 | static_cast<uint32_t>(c.g) << 8 | c.b; }

std::string hexcolour(uint32_t rgb)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(rgb));
    return text;
}

[[noreturn]] void refuse(const std::string& why)
{
    std::fprintf(stderr, "paintmap: %s\n", why.c_str());
    std::exit(1);
}

// The picture at path as 8-bit RGBA, or one line saying why it cannot be read.
Image readpicture(const char* path)
{
    FILE* file = std::fopen(path, "rb");
    if (!file) refuse(std::string("cannot read ") + path + ": " + std::strerror(errno));
    std::fclose(file);
    Image image = LoadImage(path);
    if (!image.data) refuse(std::string(path) + " is not a PNG or BMP picture");
    ImageFormat(&image, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
    return image;
}

// The first 256 pixels of the sheet, row by row, each to its tile id. Two ids of one colour
// could not be told apart, so such a sheet is refused.
palette readpalette(const char* path)
{
    Image sheet = readpicture(path);
    if (sheet.width * sheet.height < TILEKINDS)
        refuse(std::string(path) + " has " + std::to_string(sheet.width * sheet.height) + " pixels, fewer than the " +
               std::to_string(TILEKINDS) + " colours of the tile ids");
    const Color* pixels = static_cast<const Color*>(sheet.data);
    palette colours;
    for (int id = 0; id < TILEKINDS; id++) {
        auto [entry, added] = colours.emplace(rgbkey(pixels[id]), static_cast<uint8_t>(id));
        if (!added)
            refuse(std::string(path) + " gives tile ids " + std::to_string(entry->second) + " and " +
                   std::to_string(id) + " the same colour " + hexcolour(entry->first) +
                   ", so they cannot be told apart");
    }
    UnloadImage(sheet);
    return colours;
}

int squareddistance(uint32_t a, uint32_t b)
{
    int distance = 0;
    for (int shift : {16, 8, 0}) {
        int d = static_cast<int>(a >> shift & 0xff) - static_cast<int>(b >> shift & 0xff);
        distance += d * d;
    }
    return distance;
}

// "#4fa041 is no tile's colour; nearest: grass, id 1, #4fa040": the palette colour closest
// to an unknown one, most likely the one the painter meant; the lower id among equals.
std::string nearest(uint32_t rgb, const palette& colours)
{
    uint32_t best = 0;
    int bestid = -1, bestdistance = 0;
    for (const auto& [colour, id] : colours) {
        int distance = squareddistance(rgb, colour);
        if (bestid < 0 || distance < bestdistance || (distance == bestdistance && id < bestid)) {
            best = colour;
            bestid = id;
            bestdistance = distance;
        }
    }
    return hexcolour(rgb) + " is no tile's colour; nearest: " + nameof(bestid) + ", id " + std::to_string(bestid) +
           ", " + hexcolour(best);
}

// One tile id per pixel, row 0 first. Colours in no palette entry refuse the whole picture,
// listed with their positions as an image editor shows them (column, row from the top).
std::vector<uint8_t> tileids(const Image& picture, const palette& colours, const char* path)
{
    const Color* pixels = static_cast<const Color*>(picture.data);
    std::vector<uint8_t> ids(static_cast<size_t>(WORLDSIDE) * WORLDSIDE);
    std::string listed;
    long unknown = 0;
    for (size_t k = 0; k < ids.size(); k++) {
        auto entry = colours.find(rgbkey(pixels[k]));
        if (entry != colours.end()) {
            ids[k] = entry->second;
            continue;
        }
        if (++unknown <= LISTEDPOSITIONS)
            listed += "  column " + std::to_string(k % WORLDSIDE) + ", row " + std::to_string(k / WORLDSIDE) + ": " +
                      nearest(rgbkey(pixels[k]), colours) + "\n";
    }
    if (unknown > 0) {
        if (unknown > LISTEDPOSITIONS) listed += "  and " + std::to_string(unknown - LISTEDPOSITIONS) + " more\n";
        std::fprintf(stderr, "paintmap: %ld %s of %s %s a colour that is no tile's; nothing was written:\n%s", unknown,
                     unknown == 1 ? "pixel" : "pixels", path, unknown == 1 ? "has" : "have", listed.c_str());
        std::exit(1);
    }
    return ids;
}

// Writes the ids as a 1024 x 1024 grayscale PNG at path, through a file beside it.
void writemap(std::vector<uint8_t>& ids, const char* path)
{
    Image map = {ids.data(), WORLDSIDE, WORLDSIDE, 1, PIXELFORMAT_UNCOMPRESSED_GRAYSCALE};
    int size = 0;
    unsigned char* png = ExportImageToMemory(map, ".png", &size);
    if (!png) refuse("cannot encode the map as PNG");
    std::string partial = std::string(path) + ".part";
    FILE* file = std::fopen(partial.c_str(), "wb");
    if (!file) refuse("cannot write " + partial + ": " + std::strerror(errno));
    bool written = std::fwrite(png, 1, size, file) == static_cast<size_t>(size);
    written = std::fclose(file) == 0 && written;
    MemFree(png);
    if (!written || std::rename(partial.c_str(), path) != 0) {
        std::string why = std::strerror(errno);
        std::remove(partial.c_str());
        refuse(std::string("cannot write ") + path + ": " + why);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <picture> <tilesheetl4.png> <coolworld.png out>\n", GetFileName(argv[0]));
        return 2;
    }
    const char *picturepath = argv[1], *sheetpath = argv[2], *mappath = argv[3];
    SetTraceLogLevel(LOG_NONE);  // every failure is told in one line of our own
    Image picture = readpicture(picturepath);
    if (picture.width != WORLDSIDE || picture.height != WORLDSIDE)
        refuse(std::string(picturepath) + " is " + std::to_string(picture.width) + " x " +
               std::to_string(picture.height) + " pixels; a map is " + std::to_string(WORLDSIDE) + " x " +
               std::to_string(WORLDSIDE));
    palette colours = readpalette(sheetpath);
    std::vector<uint8_t> ids = tileids(picture, colours, picturepath);
    UnloadImage(picture);
    writemap(ids, mappath);
    std::printf("paintmap: wrote %s\n", mappath);
    return 0;
}
