// The tile designs: the picture of every tile id, 0 to 255, at full detail, and the colour
// each id has on the map of the world the game saves when it ends.
//
// The ids and their classes are the game's (see its tiles.h). The game repaints the grass,
// the water, the lava and the verges of the road tiles, which are drawn here in pure green
// so it can find them.
#pragma once

#include "game/scenes/world/tiles.h"
#include "tilepaint.h"

tile painttile(int id);
bool isroad(int id);
// The colour a tile has on the saved map: an atlas colour for the landscape's main kinds, the
// picture's own mean colour, a little clearer, for the rest. Not yet made distinct.
Color atlascolour(int id);
