// webframe_bench: the world's frame in a browser beside an empty frame, in one page.
//
// The start view's frames of the real frame loop, each paired with an empty frame drawn
// right before it: the same 380 x 240 canvas and 360 x 240 target, only cleared, presented
// through the same screen shader. WebGL draws in the browser's GPU process, so each timed
// frame flushes raylib's batch and reads a pixel back, which waits for the drawing. raylib's EndDrawing
// then yields to the browser (its event polling sleeps, under ASYNCIFY), which may paint the
// page meanwhile: that part is left out of both, as is the browser's own compositing. The
// page's speed swings with the machine's load; the ratio of the two in one run holds. The
// browser's clock ticks in steps of 0.1 ms, coarse beside an empty frame, so the totals of
// all the frames are given beside the medians. When done, they go to the console and to
// Module.benchresult for web_bench.py.
#include "game/game.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <cstdio>
#include <emscripten.h>
#include <raylib.h>
#include <rlgl.h>
#include <vector>

namespace {

const int SETTLE = 30;  // frames drawn before the timing starts
const int PAIRS = 300;  // timed pairs of an empty frame and a world frame

std::vector<double> emptytimes, worldtimes;
int frames = 0;

void emptyframe()
{
    BeginTextureMode(rndr);
    ClearBackground(clra);
    EndTextureMode();
}

void worldframe()
{
    updateframe();
    drawframe();
}

// One frame, timed up to the end of its drawing; milliseconds.
double timed(void (*frame)())
{
    double start = emscripten_get_now();
    frame();
    BeginDrawing();
    drawtarget({0, 0, static_cast<float>(GetScreenWidth()), static_cast<float>(GetScreenHeight())});
    rlDrawRenderBatchActive();
    unsigned char pixel[4];
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    double end = emscripten_get_now();
    EndDrawing();
    return end - start;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double total(const std::vector<double>& values)
{
    double sum = 0;
    for (double value : values) sum += value;
    return sum;
}

void report()
{
    double empty = median(emptytimes), world = median(worldtimes);
    printf("%d frames: median empty %.2f ms, world %.2f ms; world / empty: medians %.2f, totals %.2f\n", PAIRS, empty,
           world, world / empty, total(worldtimes) / total(emptytimes));
    // No comma may stand in the script: EM_ASM is a macro.
    EM_ASM(
        {
            Module.benchresult = {};
            Module.benchresult.empty = $0;
            Module.benchresult.world = $1;
            Module.benchresult.totals = $2;
        },
        empty, world, total(worldtimes) / total(emptytimes));
}

void step()
{
    if (frames++ < SETTLE) {
        render();
        return;
    }
    emptytimes.push_back(timed(emptyframe));
    worldtimes.push_back(timed(worldframe));
    if (static_cast<int>(worldtimes.size()) < PAIRS) return;
    emscripten_cancel_main_loop();
    report();
}

}  // namespace

int main()
{
    init();
    SetTargetFPS(0);
    emscripten_set_main_loop(step, 0, 1);
}
