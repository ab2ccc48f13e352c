// Pixel-art toolkit: hash, periodic noise, colours, dithered ramps and the canvas.
#include "pixelart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Deterministic: the same words always give the same value, which is what makes repeated runs
// write identical pictures.
uint32_t hash(uint32_t a, uint32_t b, uint32_t c, uint32_t d)
{
    // Each word is folded in with a multiply-xorshift round (the "lowbias32" mixer).
    uint32_t h = 0x9e3779b9u;
    for (uint32_t word : {a, b, c, d}) {
        // The word is mixed with shifts of the running h before the avalanche rounds, so swapping
        // two words changes the result.
        h ^= word + 0x7f4a7c15u + (h << 6) + (h >> 2);
        h ^= h >> 16;
        h *= 0x7feb352du;
        h ^= h >> 15;
        h *= 0x846ca68bu;
        h ^= h >> 16;
    }
    return h;
}

float random01(uint32_t seed, int x, int y)
{
    // Keeps the top 24 bits, each float step 2^-24, so the result is in [0, 1): a hash of
    // 0xffffffff gives 0.99999994.
    return (hash(seed, static_cast<uint32_t>(x), static_cast<uint32_t>(y)) >> 8) * (1.0f / 16777216.0f);
}

// Lies in [0, below) for a positive below; the row is fixed, so the value depends only on seed and
// x.
int randomint(uint32_t seed, int x, int below) { return static_cast<int>(random01(seed, x, 0x5151) * below); }

// A true modulo for negatives: wrapindex(-1, 16) is 15, where -1 % 16 is -1.
static int wrapindex(int i, int n) { return ((i % n) + n) % n; }

// Value noise: random values at integer lattice points, wrapped so the pattern repeats every wrapu
// by wrapv cells, blended bilinearly; the result stays within its four corners, so in [0, 1).
float latticenoise(uint32_t seed, float u, float v, int wrapu, int wrapv)
{
    float fu = std::floor(u), fv = std::floor(v);
    int iu = static_cast<int>(fu), iv = static_cast<int>(fv);
    float tu = u - fu, tv = v - fv;
    // Smoothstep 3t^2 - 2t^3 gives zero slope at lattice lines, so no creases show; t = 0.25
    // becomes 0.15625.
    tu = tu * tu * (3 - 2 * tu);
    tv = tv * tv * (3 - 2 * tv);
    auto corner = [&](int du, int dv) { return random01(seed, wrapindex(iu + du, wrapu), wrapindex(iv + dv, wrapv)); };
    float top = corner(0, 0) + (corner(1, 0) - corner(0, 0)) * tu;
    float bottom = corner(0, 1) + (corner(1, 1) - corner(0, 1)) * tu;
    return top + (bottom - top) * tv;
}

float fractalnoise(uint32_t seed, float x, float y, int width, int height, int cells, int octaves)
{
    float sum = 0, weight = 0, amplitude = 1;
    for (int octave = 0; octave < octaves; octave++) {
        // On the 360 x 50 status bar with 36 cells, octave 0 has 36 x 5 cells (36 * 50 / 360) and
        // octave 1 has 72 x 10.
        int cellsu = cells << octave;
        // Keep the cells square where the picture is not: as many rows of cells as fit.
        int cellsv = std::max(1, static_cast<int>(std::lround(static_cast<double>(cellsu) * height / width)));
        // Each octave's lattice spans exactly width by height, so the noise tiles over the
        // picture, and dividing by weight keeps the sum in [0, 1).
        float u = x * cellsu / width, v = y * cellsv / height;
        sum += amplitude * latticenoise(hash(seed, octave), u, v, cellsu, cellsv);
        weight += amplitude;
        amplitude *= 0.5f;
    }
    return sum / weight;
}

float bayer(int x, int y)
{
    // A 4 x 4 ordered-dither matrix; thresholds run from 0.5/16 = 0.03125 to 15.5/16.
    static const int matrix[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    return (matrix[y & 3][x & 3] + 0.5f) / 16.0f;
}

Color rgb(uint32_t hex)
{
    return {static_cast<unsigned char>(hex >> 16), static_cast<unsigned char>(hex >> 8),
            static_cast<unsigned char>(hex), 255};
}

static unsigned char channel(float value)
{
    // Rounds, then clamps to 0 to 255, so mixes and scales never wrap around.
    return static_cast<unsigned char>(std::clamp(static_cast<int>(std::lround(value)), 0, 255));
}

Color mixcolor(Color a, Color b, float t)
{
    return {channel(a.r + (b.r - a.r) * t), channel(a.g + (b.g - a.g) * t), channel(a.b + (b.b - a.b) * t),
            channel(a.a + (b.a - a.a) * t)};
}

Color scalecolor(Color c, float factor)
{
    return {channel(c.r * factor), channel(c.g * factor), channel(c.b * factor), c.a};
}

bool samecolor(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

Color ramp::at(float value, int x, int y) const
{
    // With five shades and a value of 0.6, position is 2.4: the six cells whose threshold is below
    // 0.4 get shade 3 and the other ten shade 2, about 40% of the way.
    float position = std::clamp(value, 0.0f, 1.0f) * (shades.size() - 1);
    int low = static_cast<int>(position);
    float fraction = position - low;
    return (*this)[fraction > bayer(x, y) ? low + 1 : low];
}

// Clamping lets at() ask for low + 1 when value is 1.
Color ramp::operator[](int index) const { return shades[std::clamp(index, 0, static_cast<int>(shades.size()) - 1)]; }

canvas::canvas(int w, int h, Color fill) : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {}

// Row-major and unchecked; blit clips with inside(), and wrapped() folds coordinates onto the
// canvas.
Color& canvas::at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
Color canvas::at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
Color& canvas::wrapped(int x, int y) { return at(wrapindex(x, width), wrapindex(y, height)); }

void canvas::blit(const canvas& source, int x, int y)
{
    for (int sy = 0; sy < source.height; sy++)
        for (int sx = 0; sx < source.width; sx++)
            if (inside(x + sx, y + sy)) at(x + sx, y + sy) = source.at(sx, sy);
}

Image canvas::image() const
{
    Image result = GenImageColor(width, height, BLANK);
    // Copies the Colors straight in, relying on GenImageColor's RGBA8 pixels having Color's
    // four-byte layout.
    std::memcpy(result.data, pixels.data(), pixels.size() * sizeof(Color));
    return result;
}

void fail(const std::string& message)
{
    std::fprintf(stderr, "makeresources: %s\n", message.c_str());
    // Exits with status 1, while main's usage error returns 2.
    std::exit(1);
}

void saveimage(const Image& image, const std::string& path)
{
    if (!ExportImage(image, path.c_str())) fail("cannot write " + path);
}

void savepng(const canvas& picture, const std::string& path, bool rgbonly)
{
    Image image = picture.image();
    // Drops the alpha channel before export.
    if (rgbonly) ImageFormat(&image, PIXELFORMAT_UNCOMPRESSED_R8G8B8);
    saveimage(image, path);
    UnloadImage(image);
}
