// The game's frame under Xvfb with the real resources, beside an empty frame: the time from
// start-up to the first presented frame; then, from four views (the start, on a jetty over
// the sea, third person, the pause menu open), uncapped frames of the real frame loop, each
// split into its update, its drawing into the off-screen target and its presentation. Every
// world frame is paired with an empty frame drawn right before it: the same target, only
// cleared, presented over the same window through the same screen shader. The machine's
// speed swings from run to run and with its load; the ratio of the two in one run holds.
// The processor time of each frame, over all the renderer's threads, is summed beside the
// clock: while other programs load the machine, the renderer's threads wait their turn on
// the clock, but their processor time still measures the work.
// Last, the start view's frames split into ordinary ones and those whose update ran a
// texture tick, and the peak resident memory.
//
//   DISPLAY=:0 build/bench/frame_bench [frames per view, 1500 unless given]
//
// It runs from anywhere and uses the repository's res/.
#include "game/game.h"
#include "game/scenes/world/_render.h"
#include "game/scenes/world/_update.h"
#include "game/scenes/world/tiles.h"
#include "game/scenes/world/world.h"
#include "globals.h"
#include "platform.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

const int FRAMES = 1500;  // frame pairs per view, unless the command line gives a number
const int SETTLE = 30;    // frames drawn from a view before it is timed
const float EYE = 2.61f;  // the camera of a player standing on ground or a jetty

double milliseconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

struct Phases {
    std::vector<double> update, draw, present, whole;
    double processor = 0;  // ms over all the frames

    void add(double u, double d, double p)
    {
        update.push_back(u);
        draw.push_back(d);
        present.push_back(p);
        whole.push_back(u + d + p);
    }
};

double percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    size_t index = static_cast<size_t>(fraction * (values.size() - 1) + 0.5);
    return values[index];
}

double median(const std::vector<double>& values) { return percentile(values, 0.5); }

// Stands the player on tile (column, row), looking `heading` degrees from east toward north.
void standon(int column, int row, float heading)
{
    Vector3 eye = {(column - CENTRETILE) * TILEUNITS + TILEUNITS / 2, EYE,
                   (CENTRETILE - 1 - row) * TILEUNITS + TILEUNITS / 2};
    world.camera.position = eye;
    world.camera.target = {eye.x + std::cos(heading * DEG2RAD), eye.y, eye.z + std::sin(heading * DEG2RAD)};
}

struct View {
    const char* name;
    void (*enter)();
    void (*leave)();
};

Vector3 startposition, starttarget;

void atstart()
{
    world.camera.position = startposition;
    world.camera.target = starttarget;
}

const View VIEWS[] = {
    {"start", [] {}, [] {}},
    {"over water", [] { standon(906, 505, -20); }, atstart},  // the jetty of Saltmere, out over its bay
    {"third person", [] { thirdperson = true; }, [] { thirdperson = false; }},
    {"pause menu", [] { page = 0; }, [] { page = -1; }},
};

// The empty frame: nothing but the clear, then the game's own presentation.
void emptyframe(Phases& phases)
{
    double processor = processorms();
    Clock::time_point a = Clock::now();
    BeginTextureMode(rndr);
    ClearBackground(clra);
    EndTextureMode();
    Clock::time_point b = Clock::now();
    presentframe();
    Clock::time_point c = Clock::now();
    phases.add(0, milliseconds(a, b), milliseconds(b, c));
    phases.processor += processorms() - processor;
}

// One frame of the game's loop; true when its update ran a texture tick.
bool worldframe(Phases& phases)
{
    winwidth = GetScreenWidth();
    winheight = GetScreenHeight();
    double processor = processorms();
    Clock::time_point a = Clock::now();
    updateframe();
    Clock::time_point b = Clock::now();
    drawframe();
    Clock::time_point c = Clock::now();
    presentframe();
    Clock::time_point d = Clock::now();
    phases.add(milliseconds(a, b), milliseconds(b, c), milliseconds(c, d));
    phases.processor += processorms() - processor;
    return texturesupdt == 0;  // the update has just ticked
}

// Each phase's median, and as a multiple of the empty frame's whole median; then the
// processor time of all the world frames as a multiple of that of all the empty ones.
void reportview(const char* name, const Phases& world, const Phases& empty)
{
    double unit = median(empty.whole);
    struct {
        const char* phase;
        const std::vector<double>& world;
        const std::vector<double>& empty;
    } rows[] = {{"update", world.update, empty.update},
                {"drawing", world.draw, empty.draw},
                {"presentation", world.present, empty.present},
                {"whole frame", world.whole, empty.whole}};
    for (const auto& row : rows)
        printf("| %s | %s | %.3f | %.3f | %.1f |\n", name, row.phase, median(row.world), median(row.empty),
               median(row.world) / unit);
    printf("| %s | processor time, whole frame | %.3f | %.3f | %.1f |\n", name, world.processor / world.whole.size(),
           empty.processor / empty.whole.size(), world.processor / empty.processor);
}

void reportsplit(const char* kind, const Phases& phases)
{
    struct {
        const char* name;
        const std::vector<double>& times;
    } rows[] = {{"update", phases.update}, {"drawing", phases.draw}, {"presentation", phases.present}};
    for (const auto& row : rows) {
        printf("| %s frame, %s | %zu | %.3f | %.3f | %.3f |\n", kind, row.name, row.times.size(),
               percentile(row.times, 0.5), percentile(row.times, 0.99),
               *std::max_element(row.times.begin(), row.times.end()));
    }
}

}  // namespace

int main(int argc, char** argv)
{
    int framecount = argc > 1 ? std::max(1, atoi(argv[1])) : FRAMES;
    if (chdir(VELLMORAN_REPO) != 0) return 1;
    Clock::time_point start = Clock::now();
    init();
    SetTargetFPS(0);
    render();
    double startup = milliseconds(start, Clock::now());
    startposition = world.camera.position;
    starttarget = world.camera.target;

    struct Result {
        Phases world, empty;
    };
    std::vector<Result> results(std::size(VIEWS));
    Phases ordinary, tick;  // the start view's frames
    for (size_t v = 0; v < std::size(VIEWS); v++) {
        VIEWS[v].enter();
        for (int i = 0; i < SETTLE; i++) render();
        for (int i = 0; i < framecount; i++) {
            emptyframe(results[v].empty);
            bool ticked = worldframe(results[v].world);
            if (v == 0)
                (ticked ? tick : ordinary)
                    .add(results[v].world.update.back(), results[v].world.draw.back(), results[v].world.present.back());
        }
        VIEWS[v].leave();
    }
    close();

    printf("start-up to the first presented frame: %.0f ms\n\n", startup);
    printf("| view | phase | world median ms | empty median ms | world / empty frame |\n|---|---|---|---|---|\n");
    for (size_t v = 0; v < std::size(VIEWS); v++) reportview(VIEWS[v].name, results[v].world, results[v].empty);
    printf(
        "\n| start view: frame and phase | frames | median ms | 99th percentile ms | maximum ms "
        "|\n|---|---|---|---|---|\n");
    reportsplit("ordinary", ordinary);
    reportsplit("tick", tick);
    printf("\npeak resident memory: %ld MB\n", peakresidentmb());
    return 0;
}
