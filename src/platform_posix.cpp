// platform_posix: the platform functions on a POSIX system (Linux). See platform.h.
#include "platform.h"

#include <csignal>
#include <raylib.h>
#include <x86intrin.h>

static const int QUITSIGNALS[] = {SIGINT, SIGTERM, SIGHUP};

static volatile std::sig_atomic_t quitsignals = 0;

const char SHADERVERSION[] = "#version 330";
const int RELOADKEY = KEY_F11;
const bool SYSTEMPACESFRAMES = false;

// The first signal asks to quit, so that the map picture and the settings are saved as
// after Left Alt + F4; a second one, while that is under way, ends the game at once.
static void onquitsignal(int signal)
{
    if (quitsignals) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    quitsignals = 1;
}

void catchquitsignals()
{
    struct sigaction action = {};
    action.sa_handler = onquitsignal;
    sigemptyset(&action.sa_mask);
    for (int signal : QUITSIGNALS) sigaddset(&action.sa_mask, signal);
    for (int signal : QUITSIGNALS) sigaction(signal, &action, nullptr);
}

bool quitsignalled() { return quitsignals; }

void runframes(bool (*eachframe)(), void (*atend)())
{
    while (eachframe()) {
    }
    atend();
}

uint64_t cyclecount() { return __rdtsc(); }

// The game ends through its close path, which saves them.
void settingschanged() {}
