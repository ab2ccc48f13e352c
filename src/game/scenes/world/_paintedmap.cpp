// _paintedmap: the painted map read and decoded into the tile grid. See _paintedmap.h.
#include "_paintedmap.h"

#include "../../../platform.h"
#include "../../../term.h"
#include "../../loadcheck.h"

#include <cstdint>
#include <cstring>
#include <string>

static const char PAINTEDMAP[] = "res/images/coolworld.png";

// PNG keeps a picture's bit depth in its header; the decoder would quietly cut 16-bit
// samples down to their high bytes, which are not the tile ids the painter meant.
static bool sixteenbitpng(const unsigned char* file, int length)
{
    static const int BITDEPTH = 24;  // signature, chunk length and type, width, height
    return length > BITDEPTH && memcmp(file, PNG_SIGNATURE, sizeof PNG_SIGNATURE) == 0 && file[BITDEPTH] == 16;
}

// The painted map's layouts: one byte per tile (grayscale, or RGBA a quarter as wide), or
// one 8-bit colour pixel per tile.
static bool usablemap(const Image& image, int size)
{
    if (image.height != size) return false;
    if (image.width == size / 4 && image.format == PIXELFORMAT_UNCOMPRESSED_R8G8B8A8) return true;
    return image.width == size &&
           (image.format == PIXELFORMAT_UNCOMPRESSED_GRAYSCALE || image.format == PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA ||
            image.format == PIXELFORMAT_UNCOMPRESSED_R8G8B8 || image.format == PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
}

Image decodepaintedmap(const unsigned char* file, int length, int size, std::string& problem)
{
    Image image = {};
    std::string oversized = pictureproblem(std::string(reinterpret_cast<const char*>(file), length));
    if (!oversized.empty()) {
        problem = "cannot be used: " + oversized;
        return image;
    }
    if (sixteenbitpng(file, length)) {
        problem = "has 16-bit samples where tile ids need 8 bits";
        return image;
    }
    image = LoadImageFromMemory(GetFileExtension(PAINTEDMAP), file, length);
    if (!image.data) {
        problem = "is not a picture that can be decoded";
    } else if (!usablemap(image, size)) {
        problem = TextFormat("is %d x %d in pixel format %d, where a map is %d x %d with 8-bit pixels or %d x %d RGBA",
                             image.width, image.height, image.format, size, size, size / 4, size);
        UnloadImage(image);
        image = {};
    }
    return image;
}

Image loadpaintedmap(int size, bool hasgrid)
{
    const char* instead = hasgrid ? "the world keeps the map it had" : "the world is generated instead";
    Image image = {};
    std::string file, problem;
    fileread result = readresource(PAINTEDMAP, file, problem);
    if (result == fileread::missing) problem = "is missing";
    else if (result == fileread::done)
        image = decodepaintedmap(reinterpret_cast<const unsigned char*>(file.data()), static_cast<int>(file.size()),
                                 size, problem);
    if (!problem.empty()) error("painted map %s %s: %s", PAINTEDMAP, problem.c_str(), instead);
    return image;
}

void onebytepertile(Image& image, int size)
{
    if (image.format == PIXELFORMAT_UNCOMPRESSED_GRAYSCALE) return;
    int pixelbytes = GetPixelDataSize(1, 1, image.format);
    if (image.width * pixelbytes == size) {
        image.width = size;  // the bytes already are the tiles, four to a pixel
    } else {
        // One pixel per tile: its first channel is the tile id.
        uint8_t* pixels = static_cast<uint8_t*>(image.data);
        uint8_t* bytes = static_cast<uint8_t*>(MemAlloc(static_cast<unsigned>(size * size)));
        for (int i = 0; i < size * size; i++) bytes[i] = pixels[i * pixelbytes];
        MemFree(image.data);
        image.data = bytes;
    }
    image.format = PIXELFORMAT_UNCOMPRESSED_GRAYSCALE;
}
