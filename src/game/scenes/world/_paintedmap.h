// _paintedmap: the painted map "res/images/coolworld.png" read and decoded into the world's
// tile grid.
//
// The map's bytes are the tile ids, in one of three layouts: a grayscale picture of one
// pixel per tile, an RGBA picture a quarter as wide holding four tiles per pixel, or a
// colour picture of one pixel per tile whose first channel is the tile id. A map in none of
// them, a picture too big to decode or one of 16-bit samples is refused in words.
#pragma once

#include <raylib.h>
#include <string>

// A painted map's file, decoded: an image in one of the map's layouts for a world of
// size x size tiles, or an empty image and the problem, in words.
Image decodepaintedmap(const unsigned char* file, int length, int size, std::string& problem);

// The painted map from disk, or an empty image after one error line saying what is wrong
// with the file and what the world does instead: keep the grid it has (hasgrid) or be
// generated.
Image loadpaintedmap(int size, bool hasgrid);

// Turns a grid image of an accepted layout into one byte per tile.
void onebytepertile(Image& image, int size);
