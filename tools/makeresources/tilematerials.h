// The materials the tiles are painted in: shade ramps, dark to light, one per kind of ground,
// stone, wood, plant or water, shared by the tile brushes and the designs.
#pragma once

#include "pixelart.h"

#include <initializer_list>

// A ramp of the given colours (0xRRGGBB), dark to light.
ramp shades(std::initializer_list<uint32_t> colours);

extern const ramp EARTH, DUST, SOIL, GRASS, LUSH, STEPPE, SCORCH, MIST, GLACIER, SNOW, TUNDRA, LEAVES, ROCK, GRAVEL,
    DARKROCK, PINE, JUNGLE, SALT, MUD, SAND, RUINSTONE, PLAZA, WOOD, DUNE, WETSAND, ICE, ASH, OBSIDIAN, ROAD, BASALT,
    BRIDGEWOOD, SWAMP, DEEP, COLDWATER, WATER, LAVACRUST;
