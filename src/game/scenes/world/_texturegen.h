// _texturegen: the animated tiles and the sky, painted on the CPU from coherent noise.
//
// Every texture tick repaints the grass tile, the grass verges of the road tiles, the
// water tile and the lava tile of the sheet, and refreshes one band of the sky image. Of the
// sheet's mipmaps, kept on the processor, it halves again only the cells it repainted, and
// sends the whole chain up in a new texture, since raylib updates only a texture's first
// level; of the sky it sends only that band. Between ticks the textures stand still, so they
// animate in steps.
#pragma once

#include "../../../libs/simplex.h"
#include "tiles.h"

#include <map>
#include <raylib.h>

typedef std::map<float, Color> gradient;  // colour stops, looked up by their exact keys

extern const char* sheetfile;       // the file the tile sheet came from, for messages
extern FastNoiseLite texturenoise;  // shared by the tile passes and the sky
extern float dragx, dragz;          // drift of the water, lava and grass patterns
extern gradient grass, water, lava;
extern int tileX, tileY;                          // the plain grass tile
extern int roadsx[ROADCOUNT], roadsz[ROADCOUNT];  // the road tiles whose green verges take the grass colour
extern float previdx;                             // the grass pass's running noise value
extern bool genpixel;                             // the grass pass samples every other pixel
extern char buf[32];                              // the last logged cycle count

extern gradient daynight[6];  // cloud (0.0) and clear sky (0.4) colour of each part of the day
extern short rows[8][2];      // the sky's refresh bands: first row, end row
extern char row;              // the next band
extern bool first;            // the sky has not been painted yet

// Rows of the sky picture, from `top` up to `end`.
struct skyband {
    int top, end;
};

// What a tick painted: the sheet, unless it could not be painted, and rows of the sky.
struct paintedtextures {
    bool sheet;
    skyband sky;
};

void updatetextures();
// The tile sheet was loaded anew: the next tick makes all of its mipmaps again.
void sheetreplaced();
// The three tile passes and the sky refresh, on the CPU only.
paintedtextures painttextures();
void gensky(int startx, int startz, int width, int height);

// The noise settings of each pass. The passes share one generator and run in this order,
// each changing only some settings of those the pass before left.
void grassnoise(FastNoiseLite& noise);
void waternoise(FastNoiseLite& noise);
void lavanoise(FastNoiseLite& noise);
void skynoise(FastNoiseLite& noise);

Color grasscolor(float v);                        // the grass colour of a noise value
Color stopcolor(float n, const gradient& stops);  // water and lava: four stops from 0.1 to 0.98
