// The animated textures on the CPU: one texture tick (the grass, water and lava passes and
// one band of the sky) and the first tick, which paints the whole sky three times, uploads
// not included; then, when an X display is at hand (DISPLAY), the tick as the game runs it,
// with the sheet's mipmaps made and both textures sent up. Runs on the shipped sheet and
// sky, read from the repository's res/.
#include <benchmark/benchmark.h>

#include "game/scenes/world/_texturegen.h"
#include "game/scenes/world/_render.h"
#include "game/scenes/world/world.h"
#include "term.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void loadimages()
{
    if (sheet.data) return;
    SetTraceLogLevel(LOG_WARNING);
    std::string res = std::string(VELLMORAN_REPO) + "/res/images/";
    sheet = LoadImage((res + "tilesheet.png").c_str());
    skybox = LoadImage((res + "sky.png").c_str());
    if (!sheet.data || !skybox.data) {
        fprintf(stderr, "texture bench: the resources are missing (build the game first)\n");
        exit(EXIT_FAILURE);
    }
    painttextures();  // the first paint, so that the ticks below are ordinary ones
}

void TextureTick(benchmark::State& state)
{
    loadimages();
    for (auto _ : state) {
        y += 0.1f;
        dragx += 0.5f;
        dragz += 1.5f;
        benchmark::DoNotOptimize(painttextures());
    }
}
BENCHMARK(TextureTick)->Unit(benchmark::kMillisecond);

void FirstTextureTick(benchmark::State& state)
{
    loadimages();
    for (auto _ : state) {
        first = true;
        benchmark::DoNotOptimize(painttextures());
    }
}
BENCHMARK(FirstTextureTick)->Unit(benchmark::kMillisecond);

// A hidden window whose OpenGL context takes the uploads, with the sheet and the sky in
// textures as the world loads them; false without an X display.
bool loadtextures()
{
    if (tilesheet.id) return true;
    if (!getenv("DISPLAY")) return false;
    SetConfigFlags(FLAG_WINDOW_HIDDEN);
    InitWindow(64, 64, "texture bench");
    if (!IsWindowReady()) return false;
    loadimages();
    tilesheet = LoadTextureFromImage(sheet);
    skytexture = LoadTextureFromImage(skybox);
    level.setvalue(1);  // no line for every tick
    updatetextures();   // the first, which makes the sheet's texture
    return true;
}

void UploadedTextureTick(benchmark::State& state)
{
    if (!loadtextures()) {
        state.SkipWithError("needs an X display");
        return;
    }
    for (auto _ : state) {
        y += 0.1f;
        updatetextures();
    }
}
BENCHMARK(UploadedTextureTick)->Unit(benchmark::kMillisecond);

}  // namespace
