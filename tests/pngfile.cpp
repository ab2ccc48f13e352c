// PNG files written by hand for tests. See pngfile.h.
#include "pngfile.h"

#include <algorithm>
#include <raylib.h>

// Appends value as four bytes, most significant first, the byte order PNG and zlib use.
static void put32(std::string& out, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xff);
}

static void pngchunk(std::string& out, const char* type, const std::string& body)
{
    put32(out, static_cast<uint32_t>(body.size()));
    std::string typed = std::string(type) + body;
    out += typed;
    // The CRC covers the type and body but not the length.
    put32(out, ComputeCRC32(reinterpret_cast<unsigned char*>(typed.data()), static_cast<int>(typed.size())));
}

// Raw bytes in a zlib stream of stored (uncompressed) deflate blocks.
static std::string storedzlib(const std::string& raw)
{
    std::string zlib = "\x78\x01";
    // A stored block's length field is 16 bits, so no block holds more than 65535 bytes.
    const size_t BLOCK = 65535;
    for (size_t at = 0; at < raw.size(); at += BLOCK) {
        size_t length = std::min(BLOCK, raw.size() - at);
        // Only the last block's header byte is 1, marking the final block.
        zlib += static_cast<char>(at + length == raw.size() ? 1 : 0);
        zlib += {static_cast<char>(length & 0xff), static_cast<char>(length >> 8)};
        // Each block gives its length little-endian, then that length's ones' complement.
        zlib += {static_cast<char>(~length & 0xff), static_cast<char>((~length >> 8) & 0xff)};
        zlib.append(raw, at, length);
    }
    // Adler-32 of the uncompressed bytes, appended big-endian after the blocks.
    uint32_t a = 1, b = 0;
    for (unsigned char c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    put32(zlib, (b << 16) | a);
    return zlib;
}

// A grayscale PNG of that size and bit depth around its pixel data.
static std::string grayscalepng(uint32_t width, uint32_t height, char depth, const std::string& zlib)
{
    std::string header;
    put32(header, width);
    put32(header, height);
    header += {depth, 0, 0, 0, 0};  // grayscale, deflate, no filter, no interlace
    std::string png = "\x89PNG\r\n\x1a\n";
    pngchunk(png, "IHDR", header);
    pngchunk(png, "IDAT", zlib);
    pngchunk(png, "IEND", "");
    return png;
}

std::string sixteenbitpng(const std::vector<uint8_t>& grid, int side)
{
    std::string raw;
    for (int z = 0; z < side; z++) {
        raw += '\0';  // no filter
        // Each 16-bit sample is two bytes, high byte first: the grid byte, then a fixed low byte.
        for (int x = 0; x < side; x++) raw += {static_cast<char>(grid[z * side + x]), '\x5a'};
    }
    return grayscalepng(side, side, 16, storedzlib(raw));
}

std::string headeronlypng(uint32_t width, uint32_t height)
{
    const uint64_t MOSTBYTES = 1 << 16;
    // One 8-bit row is width + 1 bytes with its filter byte, for example 11 zeros for width 10.
    // The sum is 64-bit so width 0xffffffff cannot wrap, and the data is capped at 65536 bytes.
    return grayscalepng(width, height, 8, storedzlib(std::string(std::min<uint64_t>(width + 1ull, MOSTBYTES), '\0')));
}
