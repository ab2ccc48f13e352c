// tiles: the tile vocabulary the game, its resource generator, its shaders and the tests share.
//
// The world is a square grid of tiles, each one byte: its tile id, the kind of ground it
// is. Kind k is drawn from cell (k mod 16, k div 16) of the tile sheet. Movement tells three
// classes of ids apart: ground, bridges and liquids. The game repaints a few cells at every
// texture tick: the grass, the water, the lava and the green verges of the road tiles.
//
// The tile shaders (res/shaders/tile.vs, tile.fs) repeat some of these values under the same
// names; the resource tests hold them equal.
#pragma once

#include <cstdint>
#include <raylib.h>

constexpr int TILEKINDS = 256;             // every byte is a tile id
constexpr int SHEETCOLUMNS = 16;           // cells to a row of the tile sheet, and rows to the sheet
constexpr int WORLDSIDE = 1024;            // tiles to an edge of the world
constexpr int CENTRETILE = WORLDSIDE / 2;  // the tile whose north-west corner is the origin
constexpr float TILEUNITS = 4;             // world units to a tile's edge
constexpr float FARPLANE = 1000;           // world units from the camera to where the ground ends

// The ids the game and its art name; the rest are variants of these kinds.
constexpr uint8_t TILE_EARTH = 0, TILE_GRASS = 1, TILE_MEADOW = 2, TILE_FARMLAND = 3, TILE_STEPPE = 4;
constexpr uint8_t TILE_SCORCHED = 5, TILE_MIST = 6, TILE_GLACIER = 7, TILE_SNOW = 8, TILE_TUNDRA = 9;
constexpr uint8_t TILE_FOREST = 10, TILE_ROCK = 11, TILE_GRAVEL = 12, TILE_MOUNTAIN = 13, TILE_SNOWYPINES = 14;
constexpr uint8_t TILE_JUNGLE = 15, TILE_SALT = 16, TILE_MUD = 17, TILE_SAND = 18, TILE_RUINS = 19;
constexpr uint8_t TILE_RUINEDWALL = 20, TILE_PLAZA = 21, TILE_WOODFLOOR = 22, TILE_DUNES = 23, TILE_BEACH = 24;
constexpr uint8_t TILE_ICE = 25, TILE_ASH = 26, TILE_OBSIDIAN = 27, TILE_ROADNS = 28, TILE_ROADEW = 29;
constexpr uint8_t TILE_ROADCROSSING = 30, TILE_ROADBENDSE = 31, TILE_ROADTEWS = 44, TILE_ROADEND = 45;
constexpr uint8_t TILE_BASALT = 51, TILE_BRIDGENS = 246, TILE_BRIDGEEW = 247, TILE_BRIDGECROSSING = 248;
constexpr uint8_t TILE_JETTY = 249, TILE_ROPEBRIDGE = 250, TILE_SWAMPWATER = 251, TILE_DEEPWATER = 252;
constexpr uint8_t TILE_COLDWATER = 253, TILE_LAVA = 254, TILE_WATER = 255;

// Ground runs up to the first bridge, bridges up to LASTBRIDGE, liquids from FIRSTLIQUID on.
constexpr uint8_t FIRSTBRIDGE = TILE_BRIDGENS, LASTBRIDGE = TILE_ROPEBRIDGE, FIRSTLIQUID = TILE_SWAMPWATER;

// The road tiles, whose pure-green verges the game paints in the grass colour. A verge pixel
// it has painted keeps PAINTEDVERGEALPHA, by which later ticks still know it: its green is gone.
constexpr Color VERGE = {0, 255, 0, 255};
constexpr unsigned char PAINTEDVERGEALPHA = 254;
constexpr int ROADCOUNT = 6;
constexpr uint8_t ROADTILES[ROADCOUNT] = {TILE_ROADNS,     TILE_ROADEW,   TILE_ROADCROSSING,
                                          TILE_ROADBENDSE, TILE_ROADTEWS, TILE_ROADEND};

// The cell of the tile sheet a tile id is drawn from.
constexpr int sheetcolumn(int id) { return id % SHEETCOLUMNS; }
constexpr int sheetrow(int id) { return id / SHEETCOLUMNS; }

// The code the ground model carries in each vertex's v coordinate: the vertex belongs to the
// tile east of it with TILEEAST (else west), north of it with TILENORTH (else south); and it
// lies on a tile's square or on a wall running north to south or east to west.
constexpr int TILEEAST = 1, TILENORTH = 2;
constexpr int SQUARE = 0, WALLNORTHSOUTH = 4, WALLEASTWEST = 8;
