// The default player's sprite.
#pragma once

#include <string>

// Writes resdir + "/defaultplayer/player.png": the wanderer, 16 x 32, which the game draws
// whole on the player's billboard of 1 x 2 world units.
void writeplayer(const std::string& resdir);
