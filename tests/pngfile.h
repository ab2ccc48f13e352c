// PNG files the decoder would misread, written by hand for tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A valid 16-bit grayscale PNG of side x side pixels whose samples' high bytes are the bytes
// of grid, row by row: the decoder would take it for an 8-bit picture of that grid.
// Stored (uncompressed) deflate blocks.
std::string sixteenbitpng(const std::vector<uint8_t>& grid, int side);

// A PNG whose header says width x height pixels, with pixel data for at most its first row:
// a small file whose header claims a picture of any size.
std::string headeronlypng(uint32_t width, uint32_t height);
