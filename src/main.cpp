// main: the entry point. Starts the game, runs one frame at a time until the window is
// asked to close or the player (or a signal) asks to quit, then shuts everything down.
#include "game/game.h"
#include "platform.h"

#include <raylib.h>

int main(int, char**)
{
    ignorebrokenconsole();
    catchquitsignals();
    init();
    while (!WindowShouldClose() && !quitrequested()) render();
    close();
    return 0;
}
