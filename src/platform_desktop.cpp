// platform_desktop: the frame loop, the shaders' version, the keys and the timing counter of
// a desktop (Linux). See platform.h.
#include "platform.h"

#include <raylib.h>
#include <x86intrin.h>

const char SHADERVERSION[] = "#version 330";
const int RELOADKEY = KEY_F11;
const bool SYSTEMPACESFRAMES = false;

void runframes(bool (*eachframe)(), void (*atend)())
{
    while (eachframe()) {
    }
    atend();
}

uint64_t cyclecount() { return __rdtsc(); }

// The game ends through its close path, which saves them.
void settingschanged() {}
