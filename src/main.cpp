// main: the entry point. Starts the game, runs one frame at a time until the window is
// asked to close or the player (or a signal) asks to quit, then shuts everything down.
#include "game/game.h"
#include "platform.h"

#include <raylib.h>

static bool frame()
{
    if (WindowShouldClose() || quitrequested()) return false;
    render();
    return true;
}

static void finish() { close(); }

int main(int, char**)
{
    ignorebrokenconsole();
    catchquitsignals();
    init();
    runframes(frame, finish);
    return 0;
}
