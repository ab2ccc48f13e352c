// biome: the 32 biomes and their table. See biome.h.
//
// The biomes return tile ids (see tiles); the sheets decide what each looks like. Among them
// are the animated grass and the animated lava, the only liquid a biome lays down.
#include "biome.h"

#include "tiles.h"

// Two ids alternating column by column: even columns (lowest bit of x clear, so -1 is odd)
// take the first.
static uint8_t striped(int32_t x, uint8_t even, uint8_t odd) { return (x & 1) ? odd : even; }

uint8_t colddesert(int32_t, int32_t, uint8_t) { return TILE_SNOW; }
uint8_t permafrost(int32_t, int32_t, uint8_t) { return TILE_SNOW; }
uint8_t snowyhills(int32_t, int32_t, uint8_t) { return TILE_SNOW; }
uint8_t glaciers(int32_t, int32_t, uint8_t) { return TILE_GLACIER; }

uint8_t arctictundra(int32_t x, int32_t, uint8_t) { return striped(x, TILE_SNOW, TILE_TUNDRA); }
uint8_t tundra(int32_t, int32_t, uint8_t) { return TILE_TUNDRA; }
uint8_t alpinetundra(int32_t x, int32_t, uint8_t) { return striped(x, TILE_TUNDRA, TILE_SNOW); }
uint8_t taiga(int32_t x, int32_t, uint8_t) { return striped(x, TILE_TUNDRA, TILE_SNOW); }

uint8_t rockydesert(int32_t, int32_t, uint8_t) { return TILE_ROCK; }
uint8_t openshrubland(int32_t, int32_t, uint8_t) { return TILE_SAND; }
uint8_t borealforest(int32_t x, int32_t, uint8_t) { return striped(x, TILE_TUNDRA, TILE_FOREST); }
uint8_t tempebroad(int32_t, int32_t, uint8_t) { return TILE_FOREST; }

uint8_t semi_arid(int32_t, int32_t, uint8_t) { return TILE_SAND; }
uint8_t grassland(int32_t, int32_t, uint8_t) { return TILE_GRASS; }
uint8_t temperatecone(int32_t x, int32_t, uint8_t) { return striped(x, TILE_GRASS, TILE_FOREST); }
uint8_t woodland(int32_t, int32_t, uint8_t) { return TILE_GRASS; }

uint8_t desert(int32_t, int32_t, uint8_t) { return TILE_SAND; }
uint8_t savanna(int32_t, int32_t, uint8_t) { return TILE_SAND; }
uint8_t mediterranean(int32_t, int32_t, uint8_t) { return TILE_GRASS; }
uint8_t rainforest(int32_t, int32_t, uint8_t) { return TILE_GRASS; }

uint8_t saline(int32_t, int32_t, uint8_t) { return TILE_SALT; }
uint8_t tropicalsavanna(int32_t, int32_t, uint8_t) { return TILE_GRASS; }
uint8_t tropical(int32_t, int32_t, uint8_t) { return TILE_GRASS; }
uint8_t tropicalrain(int32_t, int32_t, uint8_t) { return TILE_GRASS; }

uint8_t scorched(int32_t, int32_t, uint8_t) { return TILE_SCORCHED; }
uint8_t lumen(int32_t, int32_t, uint8_t) { return TILE_SCORCHED; }
uint8_t badlands(int32_t, int32_t, uint8_t) { return TILE_SALT; }
uint8_t mangrove(int32_t, int32_t, uint8_t) { return TILE_GRASS; }

uint8_t boiling(int32_t, int32_t, uint8_t) { return TILE_BASALT; }
uint8_t moltenruins(int32_t x, int32_t, uint8_t) { return striped(x, TILE_BASALT, TILE_LAVA); }
uint8_t ruins(int32_t, int32_t, uint8_t) { return TILE_RUINS; }
uint8_t mist(int32_t, int32_t, uint8_t) { return TILE_MIST; }

// Four entries per heat class, coldest first; within a class, driest first.
biome genbiome[BIOMES] = {
    colddesert,  permafrost,    snowyhills,    glaciers,   arctictundra, tundra,          alpinetundra,  taiga,
    rockydesert, openshrubland, borealforest,  tempebroad, semi_arid,    grassland,       temperatecone, woodland,
    desert,      savanna,       mediterranean, rainforest, saline,       tropicalsavanna, tropical,      tropicalrain,
    scorched,    lumen,         badlands,      mangrove,   boiling,      moltenruins,     ruins,         mist,
};
