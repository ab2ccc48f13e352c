// GIF files written by hand for tests. See giffile.h.
#include "giffile.h"

static std::string littleendian16(int value)
{
    return {static_cast<char>(value & 0xff), static_cast<char>((value >> 8) & 0xff)};
}

std::string onepixelframesgif(int width, int height, int frames)
{
    // A global table of two colours, black and white.
    std::string gif = "GIF89a" + littleendian16(width) + littleendian16(height) + std::string("\x80\0\0", 3);
    gif += std::string("\0\0\0\xff\xff\xff", 6);
    // Codes of 3 bits from a minimum code size of 2: clear (4), colour 0, end (5).
    const std::string ONEPIXEL("\x02\x02\x44\x01\x00", 5);
    for (int i = 0; i < frames; i++)
        gif += "\x2c" + littleendian16(0) + littleendian16(0) + littleendian16(1) + littleendian16(1) + '\0' + ONEPIXEL;
    return gif + "\x3b";
}
