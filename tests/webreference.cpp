// webreference: the desktop build's picture of the start, the reference the browser test
// compares the page with.
//
//   webreference <frames> <width> <height> <picture.png>
//
// Starts the game as the tests do (default settings, the repository's resources), runs that
// many frames and writes the target as a window of width x height shows it, through the
// screen shader: what the page's canvas of that size shows after as many frames.
#include "game/game.h"
#include "harness.h"

#include <cstdio>
#include <cstdlib>
#include <raylib.h>
#include <string>

static int number(const char* text)
{
    char* end = nullptr;
    long value = std::strtol(text, &end, 10);
    if (*end != '\0' || value <= 0 || value > 100000) {
        std::fprintf(stderr, "webreference: %s is no count of frames or pixels\n", text);
        std::exit(2);
    }
    return static_cast<int>(value);
}

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: webreference <frames> <width> <height> <picture.png>\n");
        return 2;
    }
    int frames = number(argv[1]), width = number(argv[2]), height = number(argv[3]);
    std::string picture = std::string(argv[4]);
    if (picture.front() != '/') picture = std::string(GetWorkingDirectory()) + "/" + picture;
    harness::startgame();
    harness::runframes(frames);
    RenderTexture2D window = LoadRenderTexture(width, height);
    BeginTextureMode(window);
    drawtarget({0, 0, static_cast<float>(width), static_cast<float>(height)});
    EndTextureMode();
    Image shown = LoadImageFromTexture(window.texture);
    ImageFlipVertical(&shown);  // a render texture reads back bottom row first
    bool written = ExportImage(shown, picture.c_str());
    UnloadImage(shown);
    UnloadRenderTexture(window);
    if (!written) std::fprintf(stderr, "webreference: could not write %s\n", picture.c_str());
    return written ? 0 : 1;
}
