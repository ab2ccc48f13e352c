// platform_web: the frame loop, the shaders' version, the keys, the timing counter and the
// settings' storage in a browser (WebAssembly through emscripten), beside platform_posix.cpp.
// See platform.h; platform_web.js is their side in the page's JavaScript.
//
// A page has no end the game hears of: the tab is closed or reloaded. So
// the settings are written whenever one changes and when the page is hidden, each time
// into the page's storage as well (an IndexedDB-backed folder that survives a reload).
#include "platform.h"

#include "game/game.h"
#include "globals.h"

#include <emscripten.h>
#include <raylib.h>
#include <sys/stat.h>

// WebGL 2 takes GLSL ES 3.00, which has no default precision for floats in fragment shaders.
const char SHADERVERSION[] = "#version 300 es\nprecision highp float;";
// Browsers keep F11 for full screen, whatever a page asks; F9 is free in all of them.
const int RELOADKEY = KEY_F9;
// The page is called once per repaint; a cap of raylib's own would only sleep inside it.
const bool SYSTEMPACESFRAMES = true;

// emscripten starts with a file mode creation mask of 0777, so every file the game wrote
// would have no permissions at all; its file system enforces them, and save.cfg could not
// be read back. The usual mask instead.
static const mode_t FILEMASK = 022;

static bool (*pageframe)();
static void (*pagefinish)();

// save.cfg as the game writes it, into the page's storage.
static void storesettings()
{
    EM_ASM({ Module.storesettings(UTF8ToString($0)); }, savefile);
}

// The canvas fills its parent element at the design's aspect ratio, so the window follows
// the page as the desktop's follows its frame.
static void fitwindowtopage()
{
    int roomwidth = EM_ASM_INT({ return Module.canvas.parentElement.clientWidth; });
    int roomheight = EM_ASM_INT({ return Module.canvas.parentElement.clientHeight; });
    int width = roomwidth;
    int height = roomwidth * DESIGNHEIGHT / DESIGNWIDTH;
    if (height > roomheight) {
        height = roomheight;
        width = roomheight * DESIGNWIDTH / DESIGNHEIGHT;
    }
    if (width <= 0 || height <= 0) return;
    if (width != GetScreenWidth() || height != GetScreenHeight()) SetWindowSize(width, height);
}

static void onpageframe()
{
    fitwindowtopage();
    if (pageframe()) return;
    emscripten_cancel_main_loop();
    pagefinish();
    storesettings();
}

void runframes(bool (*eachframe)(), void (*atend)())
{
    pageframe = eachframe;
    pagefinish = atend;
    umask(FILEMASK);
    emscripten_set_main_loop(onpageframe, 0, 1);
}

// Milliseconds with a fraction, as nanoseconds.
uint64_t cyclecount() { return static_cast<uint64_t>(emscripten_get_now() * 1e6); }

// Called by the page when it is hidden as well: it may never be shown again.
extern "C" EMSCRIPTEN_KEEPALIVE void savesettings()
{
    cfg.save();
    storesettings();
}

void settingschanged() { savesettings(); }
