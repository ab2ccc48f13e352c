// The tile designs: one per tile id, grouped as the sheet is (16 ids to a row). Most are layers
// (tilelayers.h) of the brushes in tilepaint.h; the rest paint with the brushes directly.
#include "tiledesigns.h"

#include "tilelayers.h"
#include "tilematerials.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// One past the largest 0xRRGGBB value, so no real colour can equal it. atlascolour tests for it to
// decide between the stored colour and an average of the painted tile.
constexpr uint32_t MEAN = 0x1000000;  // no atlas colour of its own: the picture's mean

// One entry of the catalogue. A default-built design has an empty paint, and designs() relies on
// that to spot ids that have no design and ids that have two.
struct design {
    int id;
    uint32_t atlas;  // 0xRRGGBB, or MEAN
    // Called as paint(tile, seed) on a blank tile. It must draw everything itself, because nothing
    // else is painted before or after it.
    painter paint;
};

// Row 0: the main kinds of ground.
std::vector<design> maingrounds()
{
    // Within a row the order of entries does not matter: designs() files each entry under its id.
    // The order only matters for reading against the sheet.
    return {
        {TILE_EARTH, 0x8a6541, layers({groundof(EARTH, 4), specklesof({EARTH[4], EARTH[0], GRAVEL[3]}, 9)})},
        {TILE_GRASS, 0x4fa040, grassy},
        {TILE_MEADOW, 0x6cb84e,
         layers({groundof(LUSH, 3, 0.8f), flowersof(rgb(0xf4f1e8), rgb(0xf2c53d), 2),
                 flowersof(rgb(0xe86aa0), rgb(0xfbe27a), 2), flowersof(rgb(0x9a6ae0), rgb(0xf7f1c4), 1),
                 flowersof(rgb(0xf6d23a), rgb(0xc9792a), 1)})},
        {TILE_FARMLAND, 0x9a6b3c,
         [](tile& t, uint32_t s) {
             // Layers are painted in order, and each one overwrites the one before. Here the soil
             // goes down first, then the furrows, then the sprouts.
             ground(t, SOIL, s, 6, 0.6f);
             // The closing false is passed as it stands. Design 91 passes true for the other
             // setting.
             furrows(t, SOIL[0], SOIL[4], 4, false);
             // Sprouts fall every 3 columns on every 4th row, and the column is shifted by the
             // row: (x + y) % TILE. On row 2, x = 0 lands in column 2 and x = 3 in column 5.
             // Because the modulo keeps the column in range, at is enough and wrapped is not
             // needed.
             for (int x = 0; x < TILE; x += 3)
                 for (int y = 2; y < TILE; y += 4) t.at((x + y) % TILE, y) = GRASS[3];
         }},
        {TILE_STEPPE, 0xb5a95c, layers({groundof(STEPPE, 4, 0.9f), tuftsof(STEPPE[0], STEPPE[4], 6)})},
        {TILE_SCORCHED, 0x3b261d,
         layers({groundof(SCORCH, 5), cracksof(rgb(0x0d0706), 3, 7, rgb(0x7a2614)), specklesof({ASH[3], ASH[1]}, 6)})},
        {TILE_MIST, 0xc9cbdc, layers({groundof(MIST, 2, 1.2f), specklesof({MIST[4]}, 10)})},
        {TILE_GLACIER, 0x8ccdeb,
         [](tile& t, uint32_t s) {
             // The glacier gets four passes: ground, cracks, furrows and highlights. Each pass
             // takes its own seed, s, s + 1 and s + 2, so no two random layers share a pattern.
             ground(t, GLACIER, s, 3, 0.9f);
             // The darkest shade is used for the cracks, so they read as gaps in the ice.
             cracks(t, GLACIER[0], 2, 14, s + 1);
             furrows(t, GLACIER[1], GLACIER[4], 8, false, 3);
             // Speckles come last so the near-white flecks stay on top of the cracks and furrows.
             speckles(t, {rgb(0xf2f9fd)}, 8, s + 2);
         }},
        {TILE_SNOW, 0xf2f5fb, layers({groundof(SNOW, 3, 0.7f, 0.15f), specklesof({rgb(0xffffff), SNOW[0]}, 6)})},
        {TILE_TUNDRA, 0x8a7e55,
         layers({groundof(TUNDRA, 5), specklesof({rgb(0xcdb87c), rgb(0xa4563a), rgb(0x6f7e4c), rgb(0xdfe6ee)}, 16),
                 tuftsof(TUNDRA[0], TUNDRA[4], 2)})},
        {TILE_FOREST, 0x1f5a26, onfloor(rgb(0x0c2410), crownsof(LEAVES, 3, 3.8f))},
        {TILE_ROCK, 0x85827f, layers({cobblesof(ROCK, ROCK[0], 3, false, 0.6f), cracksof(ROCK[0], 2, 5)})},
        {TILE_GRAVEL, 0xa49d91, layers({groundof(GRAVEL, 6, 0.5f), lumpsof(GRAVEL, 14, 0.7f, 1.3f, 0.8f)})},
        {TILE_MOUNTAIN, 0x4a413a,
         layers({cobblesof(DARKROCK, rgb(0x161311), 2, false, 0.8f), cracksof(rgb(0x161311), 2, 6),
                 specklesof({DARKROCK[4]}, 5)})},
        {TILE_SNOWYPINES, 0x5d7f78, layers({groundof(SNOW, 3, 0.6f, 0.1f), conifersof(PINE, 5, 3.4f, true)})},
        {TILE_JUNGLE, 0x1d8a3a,
         layers(
             {onfloor(rgb(0x062b0e), crownsof(JUNGLE, 4, 3.1f, 0.5f)), specklesof({rgb(0x9ad04a), rgb(0x5fc04a)}, 6)})},
    };
}

// Row 1: more ground, and the roads.
std::vector<design> moregrounds()
{
    // Roads and the bend carry close but distinct atlas colours (0xc8402c, 0xc8412e and so on).
    // The road kinds stay apart in the atlas even though they look alike.
    return {
        {TILE_SALT, 0xeae3dc,
         layers({cobblesof(SALT, rgb(0xc9b3a8), 3, false, 0.55f), specklesof({rgb(0xffffff)}, 8)})},
        {TILE_MUD, 0x56402d,
         layers({groundof(MUD, 4, 1.1f),
                 lumpof(10.5f, 10.5f, 2.6f, shades({0x3c3528, 0x4f4636, 0x625845}), 0.85f, 0.2f),
                 specklesof({rgb(0x8a7560)}, 7)})},
        {TILE_SAND, 0xe3c787, layers({groundof(SAND, 3, 0.8f), specklesof({SAND[0], SAND[4]}, 8)})},
        {TILE_RUINS, 0x9c8870,
         layers({groundof(DUST, 4), blockof(1, 2, 5, 3, RUINSTONE), blockof(9, 8, 4, 5, RUINSTONE),
                 blockof(3, 11, 3, 2, RUINSTONE), specklesof({RUINSTONE[3], RUINSTONE[1]}, 8),
                 tuftsof(GRASS[1], GRASS[3], 2)})},
        {TILE_RUINEDWALL, 0x8c7d6a,
         [](tile& t, uint32_t s) {
             // The wall is painted in two calls with the ranges 0 to 10 and 13 to 16. This leaves
             // an opening between 10 and 13 where the dust shows through.
             ground(t, DUST, s, 4);
             wall(t, s, false, 0, 10);
             wall(t, s + 1, false, 13, 16);
             // Stone speckles go last so that rubble also lies across the wall.
             speckles(t, {RUINSTONE[2]}, 6, s + 2);
         }},
        {TILE_PLAZA, 0xa49b90, cobblesof(PLAZA, rgb(0x55504a), 4)},
        {TILE_WOODFLOOR, 0x7f5530, planksof(WOOD, false, 4)},
        {TILE_DUNES, 0xe2b36e,
         [](tile& t, uint32_t s) {
             // Ridges every 8 rows, swaying once across the tile: a long lit slope up to the
             // crest, then the short shadowed lee side.
             for (int y = 0; y < TILE; y++)
                 for (int x = 0; x < TILE; x++) {
                     // 0.3927 is about π/8, so the sway repeats every 16 columns. Adding 16 keeps
                     // the argument of fmod positive, because the sway reaches -2.5 and fmod of a
                     // negative number stays negative. Dividing by 8 gives the place within a
                     // ridge, from 0 to 1. For example, at x = 0 and y = 5, across = fmod(21, 8) /
                     // 8 = 0.625.
                     float across = std::fmod(y + 2.5f * std::sin(x * 0.3927f) + 16, 8.0f) / 8;
                     // On the slope the value rises from 0.35 to about 1.05 as across grows; above
                     // that, the ramp's top shade is used. Past 0.7 it drops straight to 0.1 for
                     // the lee. With x = 0, row 5 gives 0.975 and row 6 (across 0.75) gives 0.1.
                     float value = across < 0.7f ? 0.35f + across : 0.1f;
                     // The jitter is random01 minus 0.5, scaled by 0.15, which adds at most
                     // ±0.075. This breaks the ridge's edge into single pixels without moving
                     // whole bands.
                     t.at(x, y) = DUNE.at(value + (random01(s, x, y) - 0.5f) * 0.15f, x, y);
                 }
         }},
        {TILE_BEACH, 0xb3a07a,
         [](tile& t, uint32_t s) {
             // The sand is laid first, and then a single foam line is drawn over it.
             ground(t, WETSAND, s, 3, 0.8f);
             // There is one foam pixel per column. The cast truncates 11 ± 1.5 toward zero, so the
             // line stays between rows 9 and 12.
             for (int x = 0; x < TILE; x++)
                 t.at(x, static_cast<int>(11 + 1.5f * std::sin(x * 0.3927f))) = rgb(0xe8ecef);
             // The foam line is drawn before the speckles, so a speckle can land on it.
             speckles(t, {WETSAND[4], rgb(0xd8d4c8)}, 6, s + 1);
         }},
        {TILE_ICE, 0xbfe2f1, layers({groundof(ICE, 2, 0.6f), cracksof(rgb(0xf4fafd), 2, 8), specklesof({ICE[0]}, 4)})},
        {TILE_ASH, 0x6b686b, layers({groundof(ASH, 5, 0.9f), specklesof({rgb(0x343234), rgb(0xa29e9b)}, 10)})},
        {TILE_OBSIDIAN, 0x221a2e,
         layers({cobblesof(OBSIDIAN, rgb(0x08050c), 3, false, 0.5f), specklesof({rgb(0xc9b8e8), rgb(0x7a68a0)}, 6)})},
        {TILE_ROADNS, 0xc8402c, [](tile& t, uint32_t s) { road(t, s, {NORTHSOUTH}); }},
        {TILE_ROADEW, 0xc8412e, [](tile& t, uint32_t s) { road(t, s, {EASTWEST}); }},
        {TILE_ROADCROSSING, 0xc84230,
         [](tile& t, uint32_t s) {
             // The braced list names the pieces road is asked for. A crossing is the two straight
             // pieces together, and an empty list with true gives the bend.
             road(t, s, {NORTHSOUTH, EASTWEST});
         }},
        {TILE_ROADBENDSE, 0xc84332, [](tile& t, uint32_t s) { road(t, s, {}, true); }},
    };
}

// Row 2: grass and meadow variants; two more roads.
std::vector<design> meadows()
{
    // Rows 2 onward use bare numeric ids and MEAN. atlascolour therefore computes their colour
    // from the painted tile rather than from a stored value.
    return {
        {32, MEAN, layers({grassy, lumpsof(ROCK, 3, 1.0f, 1.6f)})},
        {33, MEAN, layers({grassy, flowersof(rgb(0xf7d83a), rgb(0xe09a1c), 5)})},
        {34, MEAN, layers({grassy, flowersof(rgb(0xe0302a), rgb(0x2a1410), 5)})},
        {35, MEAN, layers({grassy, flowersof(rgb(0x5a6ae0), rgb(0xc8d0f8), 5)})},
        {36, MEAN, layers({grassy, flowersof(rgb(0xfbfbf6), rgb(0xf5cf3a), 6)})},
        {37, MEAN, layers({groundof(LUSH, 3, 0.6f, 0.1f), tuftsof(LUSH[1], rgb(0x9ad46a), 12)})},
        {38, MEAN,
         [](tile& t, uint32_t s) {
             // The last argument, -0.1, is passed as it stands. Other calls pass 0.1, 0.15 or 0.2
             // in that place.
             ground(t, GRASS, s, 3, 0.6f, -0.1f);
             // Clumps sit on every third row. The first column alternates between 0 and 1 from one
             // clump row to the next, through (y / 3) % 2, so the clumps stagger.
             for (int y = 0; y < TILE; y += 3)
                 for (int x = (y / 3) % 2; x < TILE; x += 4) {
                     // Each clump is three pixels: a light one, one to its right and one below.
                     // These use wrapped because x + 1 and y + 1 can step past the tile's last
                     // column or row.
                     t.wrapped(x, y) = GRASS[4];
                     t.wrapped(x + 1, y) = GRASS[3];
                     t.wrapped(x, y + 1) = GRASS[3];
                 }
             // Flowers are painted last so they sit above the clumps.
             flowers(t, rgb(0xf0e8f0), rgb(0xd87ab0), 2, s + 1);
         }},
        {39, MEAN, layers({grassy, lumpof(8, 8, 5, LEAVES, 0.6f, 0.25f)})},
        {40, MEAN, layers({grassy, lumpof(7.5f, 7.5f, 4.5f, ROCK, 0.6f, 0.12f)})},
        {41, MEAN,
         [](tile& t, uint32_t s) {
             grassy(t, s);
             // Ten stones stand on a circle.
             for (int i = 0; i < 10; i++) {
                 // 0.6283 is about 2π / 10, so the ten angles go once around.
                 float a = i * 0.6283f;
                 // The circle has radius 5 around (8, 8). The casts truncate, so i = 0 gives (13,
                 // 8) and i = 5 gives about (3, 8).
                 int x = static_cast<int>(8 + 5 * std::cos(a)), y = static_cast<int>(8 + 5 * std::sin(a));
                 // The shadow is drawn first, one pixel down and to the right, so the stone drawn
                 // next covers any overlap.
                 t.wrapped(x + 1, y + 1) = GRASS[0];
                 // Odd and even stones alternate between the two colours.
                 t.wrapped(x, y) = (i & 1) ? rgb(0xf1ead8) : rgb(0xc0402a);
             }
         }},
        {42, MEAN, layers({grassy, lumpof(8, 8, 5, EARTH, 0.95f, 0.35f)})},
        {43, MEAN,
         [](tile& t, uint32_t s) {
             grassy(t, s);
             // There are three soil lumps of radius 1.8. Their x is 3, 8 and 13, and their y is 4
             // + (0, 7, 14 % 9), which gives 4, 11 and 9. Each lump has its own seed, s + i.
             for (int i = 0; i < 3; i++) lump(t, 3 + i * 5.0f, 4 + (i * 7) % 9, 1.8f, SOIL, s + i, 0.7f, 0.2f);
         }},
        {TILE_ROADTEWS, 0xc84434,
         [](tile& t, uint32_t s) {
             // A straight east-west piece is combined with a half piece toward the south.
             road(t, s, {EASTWEST, SOUTHHALF});
         }},
        {TILE_ROADEND, 0xc84536,
         [](tile& t, uint32_t s) {
             // This is the dead end: a half piece together with a turning circle.
             road(t, s, {SOUTHHALF, TURNINGCIRCLE});
             // The stone block uses seed s + 9, away from the s that road was given.
             block(t, 7, 5, 2, 2, RUINSTONE, s + 9);
         }},
        {46, MEAN,
         [](tile& t, uint32_t s) {
             grassy(t, s);
             for (int y = 0; y < TILE; y++) {
                 // The path's centre wanders with y. 1.5 × sin rounds with lround to between -2
                 // and 2, so c runs from 5 to 9. The 3-wide strip starting at c - 1 then covers
                 // columns 4 to 10.
                 int c = 7 + static_cast<int>(std::lround(1.5 * std::sin(y * 0.3927)));
                 // Alternating EARTH[2] and EARTH[3] by row parity gives the path a trodden,
                 // banded look.
                 fillrect(t, c - 1, y, 3, 1, EARTH[2 + (y & 1)]);
             }
         }},
        {47, MEAN,
         [](tile& t, uint32_t s) {
             grassy(t, s);
             for (int x = 0; x < TILE; x++) {
                 // This is the same wander as design 46 with x and y swapped, so the path runs
                 // east-west across rows 4 to 10.
                 int c = 7 + static_cast<int>(std::lround(1.5 * std::sin(x * 0.3927)));
                 fillrect(t, x, c - 1, 1, 3, EARTH[2 + (x & 1)]);
             }
         }},
    };
}

// Row 3: variants in the same style as the rows above, and volcanic country.
std::vector<design> volcanic()
{
    // The first four entries match rows above in style. The rest use volcanic palettes.
    return {
        {48, MEAN,
         [](tile& t, uint32_t s) {
             grassy(t, s);
             // Four paving blocks go in a zigzag: x alternates between 2 and 9, and y steps by 4
             // from 1 to 13.
             for (int i = 0; i < 4; i++) block(t, 2 + (i % 2) * 7, 1 + i * 4, 4, 3, PLAZA, s + i);
         }},
        {49, MEAN,
         layers({groundof(EARTH), lumpof(8, 8, 5, shades({0x3d5f80, 0x4d749a, 0x6590b4, 0x8ab0cf}), 0.8f, 0.3f)})},
        {50, MEAN,
         [](tile& t, uint32_t s) {
             // The steppe ground is laid first, then the furrows with true, then two lumps of the
             // same four-shade ramp.
             ground(t, STEPPE, s, 6, 0.5f, 0.2f);
             furrows(t, STEPPE[1], STEPPE[4], 2, true);
             // The two lumps use seeds s + 1 and s + 2 so their outlines differ, even though they
             // share a ramp.
             lump(t, 5, 5, 3, shades({0x9b7a2c, 0xbf9a3c, 0xdcb958, 0xf0d47a}), s + 1, 0.6f, 0.1f);
             lump(t, 12, 12, 2.5f, shades({0x9b7a2c, 0xbf9a3c, 0xdcb958, 0xf0d47a}), s + 2, 0.6f, 0.1f);
         }},
        {TILE_BASALT, 0x545d6c, cobblesof(BASALT, rgb(0x111317), 2, true, 1.0f)},

        // Volcanic country.
        {52, MEAN, layers({groundof(LAVACRUST, 4), cracksof(rgb(0xe0561a), 2, 6, rgb(0x8a2a0c))})},
        {53, MEAN, layers({groundof(shades({0x8f8a2a, 0xb3ad34, 0xd6cf4a, 0xeee872}), 5), lumpsof(ASH, 2, 1, 1.5f)})},
        {54, MEAN, layers({groundof(ASH, 5, 0.6f), lumpsof(DARKROCK, 4, 1.2f, 2.2f)})},
        {55, MEAN,
         layers({groundof(shades({0x9a968c, 0xaea99e, 0xc1bcb0, 0xd3cec2}), 6), specklesof({rgb(0x6f6a62)}, 24)})},
        {56, MEAN,
         layers(
             {groundof(shades({0x5a2418, 0x6e2e1e, 0x833826, 0x98442e, 0xab5236}), 5), specklesof({DARKROCK[1]}, 8)})},
        {57, MEAN, layers({groundof(ASH, 4), lumpof(8, 8, 2, DARKROCK, 0.6f), lumpof(6, 5, 3.5f, MIST, 1.0f, 0.4f)})},
        {58, MEAN,
         [](tile& t, uint32_t s) {
             ground(t, ASH, s, 4);
             for (int i = 0; i < 3; i++) lump(t, 3 + i * 5.0f, 3 + (i * 11) % 12, 1.5f, SCORCH, s + i, 0.6f);
         }},
        {59, MEAN,
         layers({groundof(ASH, 4, 0.8f, -0.15f), specklesof({rgb(0xff8a2a), rgb(0xd2401a), rgb(0xffd060)}, 10)})},
        {60, MEAN, layers({groundof(ASH, 4), lumpsof(OBSIDIAN, 4, 0.8f, 1.6f), specklesof({rgb(0xd0c0f0)}, 3)})},
        {61, MEAN,
         layers({groundof(SCORCH, 4), lumpsof(shades({0x4a1c12, 0x6a2a1a, 0x8a3a24, 0xa84c30}), 9, 0.8f, 1.6f)})},
        {62, MEAN,
         [](tile& t, uint32_t s) {
             for (int y = 0; y < TILE; y++)
                 for (int x = 0; x < TILE; x++) {
                     // This is the distance from (4, 4), pushed out by up to 2 by the noise. The
                     // noise gives concentric but uneven rings. Its lattice, 4 cells of 4 pixels
                     // with wrap 4, repeats every 16 pixels.
                     float ring = std::hypot(x - 4.0f, y - 4.0f) + 2 * latticenoise(s, x / 4.0f, y / 4.0f, 4, 4);
                     // The whole part of ring modulo 4 picks the shade, so the bands are about one
                     // pixel wide and cycle through four colours. At (4, 4) the ring is only the
                     // noise term, from 0 to 2, so the shade is 0 or 1.
                     t.at(x, y) = shades({0xc8632a, 0xdc8a3e, 0xe9b46a, 0xf2dcae})[static_cast<int>(ring) % 4];
                 }
             // The pool of cold water sits on the centre of the rings and covers the innermost
             // bands.
             lump(t, 4, 4, 1.6f, COLDWATER, s + 1, 0.8f);
         }},
        {63, MEAN, cobblesof(shades({0x9e7a55, 0xb08b63, 0xc19c72, 0xd0ad84}), rgb(0x5a4230), 3, false, 0.7f)},
    };
}

// Row 4: floors and roofs.
std::vector<design> floors()
{
    // These are all floors and roofs. The pattern comes from bricksof, glazed, cobblesof or
    // per-pixel rules, not from noise ground.
    return {
        {64, MEAN, cobblesof(PLAZA, rgb(0x4a4540), 2)},
        {65, MEAN, bricksof(shades({0x6e2a1e, 0x8a3626, 0xa44430, 0xbd5840}), rgb(0xb8ab98), 8, 4)},
        {66, MEAN, bricksof(shades({0x9a7a34, 0xb8963f, 0xd2b04e, 0xe4c86a}), rgb(0x6e6254), 8, 4)},
        {67, MEAN, [](tile& t, uint32_t) { glazed(t, rgb(0x2f62b8), rgb(0x4a86d8), rgb(0xd8dce4), 4); }},
        {68, MEAN, [](tile& t, uint32_t) { glazed(t, rgb(0x1f7a4a), rgb(0x37a064), rgb(0xd8dce4), 4); }},
        {69, MEAN, [](tile& t, uint32_t) { glazed(t, rgb(0x1e1e24), rgb(0xe8e6e0), rgb(0x8a8a8a), 8); }},
        {70, MEAN,
         [](tile& t, uint32_t s) {
             // There are six stone colours, picked per 2 × 2 cell by randomint(..., 6).
             static const uint32_t stones[] = {0xc04a2a, 0xe0b040, 0x3a70b0, 0xe8e0d0, 0x4a8a4a, 0x8a4a8a};
             // Grout is every pixel with both x and y odd. The cell index x / 2 + 8 * (y / 2)
             // numbers the cells in rows of 8 across 16 columns, so every cell draws its own
             // stone. The bool term scales by 1.0 when x + y is even and by 0.8 otherwise. This
             // leaves each cell with one full-bright pixel, two dimmer ones and a grout corner.
             for (int y = 0; y < TILE; y++)
                 for (int x = 0; x < TILE; x++)
                     t.at(x, y) = (x % 2 == 1 && y % 2 == 1)
                                      ? rgb(0x6a6058)
                                      : scalecolor(rgb(stones[randomint(s, x / 2 + 8 * (y / 2), 6)]),
                                                   0.8f + 0.2f * ((x + y) % 2 == 0));
         }},
        {71, MEAN,
         [](tile& t, uint32_t s) {
             // The glaze is laid first, and speckles of a darker terracotta go on top with the
             // tile's own seed.
             glazed(t, rgb(0xb85a34), rgb(0xa04c2c), rgb(0x7a6a5a), 8);
             speckles(t, {rgb(0x8a3a20)}, 6, s);
         }},
        {72, MEAN, bricksof(shades({0x2a3038, 0x363e48, 0x434c58, 0x525c6a}), rgb(0x1a1e24), 4, 3)},
        {73, MEAN, bricksof(shades({0x7a2418, 0x9a3220, 0xb8432c, 0xd05a3c}), rgb(0x4a160e), 4, 4)},
        {74, MEAN,
         [](tile& t, uint32_t s) {
             ground(t, shades({0x7a6030, 0x957838, 0xb09246, 0xc8aa5a, 0xdcc070}), s, 8, 0.8f);
             furrows(t, rgb(0x5a4420), rgb(0xd8be6a), 3, false);
         }},
        {75, MEAN,
         [](tile& t, uint32_t s) {
             // This floor is built from diagonal bricks in 4 × 4 blocks.
             for (int y = 0; y < TILE; y++)
                 for (int x = 0; x < TILE; x++) {
                     // u is the position along one diagonal. v is the position along the other;
                     // C++ % keeps the sign of x - y, so the + 8 and the second % 8 bring it into
                     // 0 to 7.
                     int u = (x + y) % 8, v = ((x - y) % 8 + 8) % 8;
                     // Blocks alternate as a checkerboard. Odd blocks have their joints where u is
                     // 0, even blocks where v is 0, so the bricks change direction from block to
                     // block. At (1, 3) the block is even and v is 6, so the pixel is brick.
                     bool gap = ((x / 4 + y / 4) & 1) ? u == 0 : v == 0;
                     // Brick colour is chosen once per 4 × 4 block through the block index x / 4 +
                     // 4 * (y / 4).
                     t.at(x, y) = gap ? rgb(0xb0a490)
                                      : shades({0x7a3020, 0x943c28, 0xac4a32})[randomint(s, x / 4 + 4 * (y / 4), 3)];
                 }
         }},
        {76, MEAN, cobblesof(shades({0xb08a5a, 0xc49c68, 0xd6b07a, 0xe4c290}), rgb(0x7a5e3e), 2)},
        {77, MEAN,
         [](tile& t, uint32_t s) {
             // The glaze is laid first, then fine cracks with the tile's seed.
             glazed(t, rgb(0xf0eeea), rgb(0xe2dfd8), rgb(0xa8a49c), 8);
             cracks(t, rgb(0xb8b4ae), 2, 7, s);
         }},
        {78, MEAN,
         layers({cobblesof(shades({0x2e2c2c, 0x3c3a3a, 0x4c4948, 0x5c5856}), rgb(0x141212), 2),
                 specklesof({rgb(0x8a8480), rgb(0xd0a090)}, 12)})},
        {79, MEAN, layers({cobblesof(PLAZA, rgb(0x3a5a2a), 3), specklesof({GRASS[1], GRASS[3], GRASS[2]}, 24)})},
    };
}

// Row 5: fields and crops, in rows running east-west.
std::vector<design> fields()
{
    // Most entries here call cropfield. The numbers passed vary the crop colours and the last two
    // arguments.
    return {
        {80, MEAN, [](tile& t, uint32_t s) { cropfield(t, s, SOIL, rgb(0xb8902c), rgb(0xf0d270), 3, 16); }},
        {81, MEAN, [](tile& t, uint32_t s) { cropfield(t, s, SOIL, rgb(0xb0aa6a), rgb(0xe8e2a8), 3, 16); }},
        {82, MEAN, [](tile& t, uint32_t s) { cropfield(t, s, SOIL, rgb(0x2a7a2a), rgb(0xe8d050), 4, 3); }},
        {83, MEAN,
         [](tile& t, uint32_t s) {
             // The soil is laid first.
             ground(t, SOIL, s, 6, 0.6f);
             // Plants go on rows 2, 7 and 12, every 5 columns. The first column is 1 + y % 3,
             // which gives 3, 2 and 1, so successive rows shift left.
             for (int y = 2; y < TILE; y += 5)
                 for (int x = 1 + y % 3; x < TILE; x += 5)
                     lump(t, x, y, 1.8f, shades({0x3a7a5a, 0x52986e, 0x72b48a, 0x9ad0a8}), s + x + y, 0.7f);
         }},
        {84, MEAN,
         [](tile& t, uint32_t s) {
             // A dusty cropfield is painted first, then dark purple speckles on a separate seed.
             cropfield(t, s, DUST, rgb(0x2a5a22), rgb(0x6a9a3a), 4, 4);
             speckles(t, {rgb(0x5a2a6a), rgb(0x7a3a8a)}, 8, s + 1);
         }},
        {85, MEAN, [](tile& t, uint32_t s) { cropfield(t, s, GRASS, rgb(0x6a4ab0), rgb(0xa88ae0), 4, 16); }},
        {86, MEAN,
         [](tile& t, uint32_t s) {
             // The ground uses the default arguments.
             ground(t, GRASS, s);
             // Flowers go on rows 2, 7 and 12, starting at column 2 + y % 4 (4, 5 and 2) and then
             // every 5 columns. hash(s, x, y) gives each flower its own seed from its position.
             // The comma operator then paints the flower's centre pixel in its petal colour.
             for (int y = 2; y < TILE; y += 5)
                 for (int x = 2 + y % 4; x < TILE; x += 5)
                     flowers(t, rgb(0xf4c820), rgb(0x5a3418), 1, hash(s, x, y)), t.wrapped(x, y) = rgb(0xf4c820);
         }},
        {87, MEAN,
         [](tile& t, uint32_t s) {
             // The grass is laid first, then furrows in two grass shades, then scattered orange
             // lumps.
             grassy(t, s);
             furrows(t, GRASS[0], GRASS[3], 4, false);
             // The radius is between 1.4 and 2.0, and the seed s + 1 keeps the lumps apart from
             // the grass's s.
             lumps(t, shades({0xa04a10, 0xd06a18, 0xf08a2a, 0xffb050}), 4, 1.4f, 2.0f, s + 1);
         }},
        {88, MEAN,
         [](tile& t, uint32_t s) {
             // The ripples use a three-shade ramp.
             ripples(t, shades({0x5a7a6a, 0x6a8c78, 0x7a9e88}), rgb(0x9ab8a8), s);
             // Dots of GRASS[4] go on rows 1, 4, 7 and so on. Each is on every other column, and
             // the starting column flips with row parity through y % 2.
             for (int y = 1; y < TILE; y += 3)
                 for (int x = y % 2; x < TILE; x += 2) t.at(x, y) = GRASS[4];
         }},
        {89, MEAN,
         [](tile& t, uint32_t s) {
             // This is like farmland but with 20 grass speckles on seed s + 1 instead of the
             // regular sprout grid.
             ground(t, SOIL, s, 6, 0.6f);
             furrows(t, SOIL[0], SOIL[4], 4, false);
             speckles(t, {GRASS[2], GRASS[3]}, 20, s + 1);
         }},
        {90, MEAN,
         [](tile& t, uint32_t s) {
             // Four bushes sit at (4, 4), (12, 4), (4, 12) and (12, 12), taken from i % 2 and i /
             // 2.
             grassy(t, s);
             for (int i = 0; i < 4; i++) lump(t, 4 + (i % 2) * 8, 4 + (i / 2) * 8, 2.8f, LEAVES, s + i, 0.6f, 0.2f);
             // Three red speckles on their own seed, s + 9, go on last so they show over the
             // bushes.
             speckles(t, {rgb(0xd03020)}, 3, s + 9);
         }},
        {91, MEAN,
         [](tile& t, uint32_t s) {
             // The soil has a negative last argument, and the furrows use the other flag value,
             // true.
             ground(t, SOIL, s, 8, 0.5f, -0.1f);
             furrows(t, SOIL[0], SOIL[3], 3, true);
         }},
        {92, MEAN,
         [](tile& t, uint32_t s) {
             // The steppe is laid, then furrows with an extra argument of 1, then pale speckles.
             ground(t, STEPPE, s, 6, 0.5f, 0.1f);
             furrows(t, STEPPE[0], STEPPE[4], 3, false, 1);
             speckles(t, {rgb(0xe8d8a0)}, 16, s + 1);
         }},
        {93, MEAN, [](tile& t, uint32_t s) { cropfield(t, s, GRASS, rgb(0x3a5ab8), rgb(0x8aa8e8), 3, 16); }},
        {94, MEAN,
         [](tile& t, uint32_t s) {
             // The soil ground uses its default arguments.
             ground(t, SOIL, s);
             // Leaf lumps of radius 2.1 go every 2 columns, on rows centred at y + 2.5: 2.5, 7.5,
             // 12.5 and 17.5. The seed s + x * 16 + y gives a different seed for each (x, y) while
             // y stays below 16.
             for (int y = 0; y < TILE; y += 5)
                 for (int x = 0; x < TILE; x += 2) lump(t, x, y + 2.5f, 2.1f, LEAVES, s + x * 16 + y, 0.8f, 0.1f);
         }},
        {95, MEAN, layers({grassy, lumpsof(LEAVES, 4, 2, 2.6f), specklesof({rgb(0xc01a3a), rgb(0x3a1a6a)}, 10)})},
    };
}

// Row 6: woods of other kinds.
std::vector<design> woods()
{
    // These are the woods.
    return {
        {96, MEAN,
         layers({onfloor(rgb(0x2a4a1e), crownsof(shades({0x3a6a28, 0x4e8434, 0x66a040, 0x84bc58, 0xa6d47a}), 3, 3.4f)),
                 specklesof({rgb(0xf0f0ea), rgb(0x202020)}, 5)})},
        {97, MEAN,
         onfloor(rgb(0x3a2414), crownsof(shades({0x7a3a10, 0x9a4e16, 0xbc6a1e, 0xdc8a2c, 0xf0aa48}), 3, 3.6f))},
        {98, MEAN,
         onfloor(rgb(0x301410), crownsof(shades({0x6a1410, 0x8a1e16, 0xaa2c1e, 0xc8402a, 0xe05c3c}), 3, 3.6f))},
        {99, MEAN,
         onfloor(rgb(0x3a3010), crownsof(shades({0x8a7010, 0xaa8e18, 0xccae24, 0xe6ca3a, 0xf6e070}), 3, 3.6f))},
        {100, MEAN,
         [](tile& t, uint32_t s) {
             // The dust floor goes down first.
             ground(t, DUST, s);
             for (int i = 0; i < 3; i++) {
                 // The centres are (3, 3), (8, 10) and (13, 6), since (i * 7) % 11 gives 0, 7 and
                 // 3.
                 int x = 3 + i * 5, y = 3 + (i * 7) % 11;
                 // Two strokes cross at each centre. One runs shallow, (x + k, y + k / 2), and one
                 // runs steep, (x + k / 2, y - k). Integer division truncates toward zero, so k /
                 // 2 over -3 to 3 gives -1, -1, 0, 0, 0, 1 and 1.
                 for (int k = -3; k <= 3; k++) {
                     t.wrapped(x + k, y + k / 2) = rgb(0x3a3430);
                     t.wrapped(x + k / 2, y - k) = rgb(0x4a433e);
                 }
                 // The lighter centre pixel is drawn after both strokes so it stays visible.
                 t.wrapped(x, y) = rgb(0x6a625a);
             }
         }},
        {101, MEAN, layers({groundof(shades({0x2a2416, 0x3a301c, 0x4a3c24})), conifersof(PINE, 6, 3.4f)})},
        {102, MEAN,
         layers({grassy, lumpof(4.5f, 5, 3.8f, LEAVES, 0.55f, 0.25f), lumpof(12, 12, 3.2f, LEAVES, 0.55f, 0.25f)})},
        {103, MEAN,
         layers({groundof(STEPPE), lumpsof(shades({0x3a4a1e, 0x4e6228, 0x667c34, 0x7e9444}), 6, 1.2f, 2.0f)})},
        {104, MEAN,
         [](tile& t, uint32_t s) {
             // The grass is laid, then eight lumps.
             grassy(t, s);
             // The lumps sit on a radius-8 circle around (8, 8). 0.785 is about π/4, so they are
             // eight steps apart and reach the tile's edges.
             for (int i = 0; i < 8; i++)
                 lump(t, 8 + 8 * std::cos(i * 0.785f), 8 + 8 * std::sin(i * 0.785f), 3.2f, LEAVES, s + i, 0.55f, 0.25f);
         }},
        {105, MEAN,
         [](tile& t, uint32_t s) {
             // The flat dark fill replaces any ground call.
             fillrect(t, 0, 0, TILE, TILE, rgb(0x1e3a16));
             for (int i = 0; i < 6; i++) {
                 // There are six fronds at random positions. Their x and y use separate streams, i
                 // and i + 20, so the two coordinates don't move in step.
                 int x = randomint(s, i, TILE), y = randomint(s, i + 20, TILE);
                 // Each frond climbs five pixels up and to the right. It has a light pixel to its
                 // right and a dark pixel below-left. Everything uses wrapped, because the offsets
                 // leave the tile near its edges.
                 for (int k = 0; k < 5; k++) {
                     t.wrapped(x + k, y - k) = rgb(0x4a8a2e);
                     t.wrapped(x + k + 1, y - k) = rgb(0x6aaa3e);
                     t.wrapped(x + k - 1, y - k + 1) = rgb(0x2e6420);
                 }
             }
         }},
        {106, MEAN,
         [](tile& t, uint32_t s) {
             // The earth and tufts go down first, with the tufts on seed s + 1.
             ground(t, EARTH, s);
             tufts(t, GRASS[1], GRASS[3], 3, s + 1);
             for (int i = 0; i < 3; i++) {
                 // Logs go at x 3.5, 8 and 12.5, with y = 4 + (0, 5, 10) % 10, which gives 4, 9
                 // and 4.
                 float x = 3.5f + i * 4.5f, y = 4 + (i * 5) % 10;
                 lump(t, x, y, 2, WOOD, s + i, 0.6f);
                 // The cut end is a light pixel at the truncated centre: (3, 4), (8, 9) and (12,
                 // 4).
                 t.wrapped(static_cast<int>(x), static_cast<int>(y)) = rgb(0xc8a070);
             }
         }},
        {107, MEAN,
         [](tile& t, uint32_t s) {
             // The sand is laid first.
             ground(t, SAND, s, 3, 0.6f);
             for (int i = 0; i < 2; i++) {
                 // Two plants sit at (4, 5) and (12, 11). The rosette arguments are passed as they
                 // stand.
                 int cx = 4 + i * 8, cy = 5 + i * 6;
                 rosette(t, cx, cy, 6, 1.047f, 5, 3, rgb(0x3a8a2a), rgb(0x5aaa3a));
                 // The brown centre pixel goes on after the rosette so it shows.
                 t.wrapped(cx, cy) = rgb(0x6a4a2a);
             }
         }},
        {108, MEAN,
         [](tile& t, uint32_t s) {
             // The ground uses a two-shade ramp.
             ground(t, shades({0x3a5a1a, 0x4a6e22}), s);
             // Stalks fill columns 1, 4, 7 and so on. A pixel is darker wherever (x + y) is a
             // multiple of 5, which staggers the joints between columns.
             for (int x = 1; x < TILE; x += 3)
                 for (int y = 0; y < TILE; y++) t.at(x, y) = (y + x) % 5 == 0 ? rgb(0x5a7a2a) : rgb(0x8ab84a);
         }},
        {109, MEAN,
         layers({groundof(shades({0x2a3a2a, 0x3a4a34})),
                 lumpsof(shades({0x4a1a5a, 0x6a2a7a, 0x8a3e9a, 0xb05ac0}), 4, 2.2f, 3.0f),
                 specklesof({rgb(0xf0e8f0)}, 6)})},
        {110, MEAN, layers({grassy, crownsof(shades({0xb05a7a, 0xcc7496, 0xe294b0, 0xf2b8cc, 0xfcd8e4}), 2, 4.2f)})},
        {111, MEAN,
         [](tile& t, uint32_t s) {
             // The grass is laid, then large crowns on seed s + 1, then furrows over everything.
             grassy(t, s);
             crowns(t, shades({0x5a7a2a, 0x72923a, 0x8caa4a, 0xa8c260, 0xc2d880}), 2, 4.6f, s + 1);
             furrows(t, rgb(0x5a7a2a), rgb(0xb8d070), 3, true);
         }},
    };
}

// Row 7: snow and ice.
std::vector<design> snowandice()
{
    // These are snow and ice.
    return {
        {112, MEAN, layers({groundof(SNOW, 3, 0.7f, 0.1f), lumpsof(ROCK, 3, 1.2f, 2.0f)})},
        {113, MEAN, [](tile& t, uint32_t) { waves(t, SNOW, 0.55f, 0.45f, 3, true); }},
        {114, MEAN,
         [](tile& t, uint32_t s) {
             // The tree count of 1 and the size of 5.0 give a single large conifer. The true
             // argument is the same one used for TILE_SNOWYPINES.
             ground(t, SNOW, s, 3, 0.6f, 0.1f);
             conifers(t, PINE, 1, 5.0f, s + 3, true);
         }},
        {115, MEAN,
         layers({groundof(SNOW, 3, 0.6f, 0.1f), lumpof(8, 8, 5.5f, ICE, 0.9f, 0.2f), cracksof(rgb(0xf8fcff), 1, 5)})},
        {116, MEAN, layers({groundof(shades({0x6a9ab8, 0x7eaecb, 0x94c2dc}), 2, 0.6f), cracksof(rgb(0xe8f4fa), 3, 8)})},
        {117, MEAN,
         [](tile& t, uint32_t s) {
             // The glacier ground is laid first.
             ground(t, GLACIER, s, 3, 0.6f);
             // randomint(..., 12) keeps each block's corner at 11 or less, so a 4 × 3 block ends
             // by column 14 and row 13. The x and y use streams i and i + 9.
             for (int i = 0; i < 4; i++) block(t, randomint(s, i, 12), randomint(s, i + 9, 12), 4, 3, ICE, s + i);
         }},
        {118, MEAN,
         [](tile& t, uint32_t s) {
             // The snow is laid first.
             ground(t, SNOW, s, 3, 0.6f, 0.1f);
             // This draws two lines of prints, two pixels each. Column 6 takes rows y and y + 1,
             // and column 9 takes rows y + 2 and y + 3, so the prints alternate left and right
             // every 4 rows.
             for (int y = 0; y < TILE; y += 4) {
                 t.at(6, y) = SNOW[0];
                 t.at(6, y + 1) = SNOW[0];
                 t.at(9, y + 2) = SNOW[0];
                 t.at(9, y + 3) = SNOW[0];
             }
         }},
        {119, MEAN, layers({groundof(SNOW, 3, 0.6f), tuftsof(TUNDRA[1], TUNDRA[3], 6)})},
        {120, MEAN, cobblesof(TUNDRA, rgb(0xc8d0d8), 2, false, 0.6f)},
        {121, MEAN,
         layers({groundof(shades({0x4a2a4a, 0x5e365c, 0x744470, 0x8a5486}), 5),
                 specklesof({rgb(0xe8eef4), rgb(0xc8d4e0)}, 20)})},
        {122, MEAN,
         [](tile& t, uint32_t s) {
             // The snow is laid first.
             ground(t, SNOW, s, 3, 0.6f, 0.1f);
             // The x is 2 + 2k, which runs 2, 4, … 16, so the last one needs wrapped. The y, 3 + k
             // + (k & 1), gives 3, 5, 5, 7, 7, 9, 9 and 11, a pair of marks per step.
             for (int k = 0; k < 8; k++) t.wrapped(2 + k * 2, 3 + k + (k & 1)) = SNOW[0];
         }},
        {123, MEAN,
         [](tile& t, uint32_t s) {
             // The glacier is laid first.
             ground(t, GLACIER, s, 3, 0.6f, 0.2f);
             for (int y = 0; y < TILE; y++) {
                 // The sine of y × π/8, times 2 and truncated toward zero, puts c between 5 and 9.
                 int c = 7 + static_cast<int>(2 * std::sin(y * 0.3927f));
                 // The dark channel is three pixels wide from column c, with a bright lip at c - 1
                 // on its left. c is at least 5, so at needs no wrapping.
                 fillrect(t, c, y, 3, 1, rgb(0x143c66));
                 t.at(c - 1, y) = rgb(0xeaf6fc);
             }
         }},
        {124, MEAN, layers({groundof(SNOW, 4, 0.5f), lumpsof(ROCK, 10, 0.7f, 1.2f)})},
        {125, MEAN,
         [](tile& t, uint32_t s) {
             // Two snow lumps are stacked, the smaller one on top.
             ground(t, SNOW, s, 3, 0.6f, 0.1f);
             lump(t, 8, 9, 4, SNOW, s + 1, 0.8f);
             lump(t, 8, 8, 2.5f, SNOW, s + 2, 0.85f);
             // The face pixels come after the lumps so nothing covers them: eyes at (7, 7) and (9,
             // 7), and an orange point at (8, 8).
             t.at(7, 7) = rgb(0x202020);
             t.at(9, 7) = rgb(0x202020);
             t.at(8, 8) = rgb(0xf08020);
         }},
        {126, MEAN, bricksof(ICE, rgb(0x8ab8d0), 8, 4)},
        {127, MEAN,
         [](tile& t, uint32_t s) {
             // The snow is laid first.
             ground(t, SNOW, s, 3, 0.6f, 0.1f);
             // There are nine steps. The first two strokes use rows 6 + k / 3 and 7 + k / 3, so
             // they drop one row every third column, from rows 6 and 7 to rows 8 and 9. The third
             // stroke climbs from row 11 to row 9, one column further right.
             for (int k = 0; k < 9; k++) {
                 t.at(3 + k, 6 + k / 3) = rgb(0xf0e6c8);
                 t.at(3 + k, 7 + k / 3) = rgb(0xb8ac90);
                 t.at(4 + k, 11 - k / 3) = rgb(0xe8dcbc);
             }
         }},
    };
}

// Row 8: rock and mountain.
std::vector<design> rocks()
{
    // These are rock and mountain.
    return {
        {128, MEAN,
         layers(
             {groundof(GRAVEL, 5, 0.6f), lumpof(5, 5, 3.5f, ROCK, 0.6f, 0.15f), lumpof(12, 11, 3, ROCK, 0.6f, 0.15f)})},
        {129, MEAN, layers({groundof(ROCK, 6, 0.5f), lumpsof(ROCK, 16, 0.6f, 1.2f, 0.75f)})},
        {130, MEAN,
         [](tile& t, uint32_t s) {
             // The cobbles use seed s, and there is no further random layer.
             cobbles(t, DARKROCK, rgb(0x100e0c), 2, s, false, 0.6f);
             for (int x = 0; x < TILE; x++) {
                 // The edge row is 9 plus the sine of x × π/4 times 1.5, truncated, so it runs
                 // from 8 to 10.
                 int e = 9 + static_cast<int>(1.5f * std::sin(x * 0.785f));
                 // Everything below the edge, down to the last row, is darkened to 0.45 of its
                 // colour, so the lower part reads as the cliff's face.
                 shaderect(t, x, e, 1, TILE - e, 0.45f);
                 // The row just above the edge gets the lightest shade as the rim.
                 t.at(x, e - 1) = DARKROCK[4];
             }
         }},
        {131, MEAN,
         layers({cobblesof(ROCK, ROCK[0], 3, false, 0.6f),
                 specklesof({rgb(0x4a7a2a), rgb(0x6a9a3a), rgb(0x3a6a22)}, 30)})},
        {132, MEAN,
         layers({groundof(shades({0x9a7a78, 0xb08e8a, 0xc4a29c, 0xd6b8b0}), 6),
                 specklesof({rgb(0x2a2424), rgb(0xf0e8e4), rgb(0x7a6a68)}, 30)})},
        {133, MEAN,
         layers({groundof(shades({0xd8d6d2, 0xe6e4e0, 0xf2f0ec}), 3, 0.5f), cracksof(rgb(0x8a8e96), 2, 10)})},
        {134, MEAN,
         [](tile& t, uint32_t s) {
             // Strata come from a band index: the whole part of (y + 1.5 sin(0.4x) + 4 × noise +
             // 8), divided by 3 and taken modulo 5. The + 8 keeps the sum above zero, since the
             // sine can reach -1.5. Dividing by 3 makes bands three rows thick. At (0, 0) with
             // noise 0.5, that is 10 / 3 = 3, so the shade is 0xe0a060.
             for (int y = 0; y < TILE; y++)
                 for (int x = 0; x < TILE; x++)
                     t.at(x, y) =
                         shades({0xa0542a, 0xbc6a34, 0xd08444, 0xe0a060,
                                 0xc87840})[static_cast<int>(y + 1.5f * std::sin(x * 0.4f) +
                                                             4 * latticenoise(s, x / 8.0f, y / 8.0f, 2, 2) + 8) /
                                            3 % 5];
         }},
        {135, MEAN, cobblesof(shades({0xa8a69c, 0xbab8ae, 0xcac8be, 0xd8d6cc}), rgb(0x3a3a34), 2, false, 1.3f)},
        {136, MEAN,
         [](tile& t, uint32_t s) {
             // The rock is laid first.
             ground(t, ROCK, s, 5, 0.6f);
             // Three crystal clusters sit at (5, 6), (8, 10) and (11, 6), taken from i * 3 and i %
             // 2.
             for (int i = 0; i < 3; i++)
                 lump(t, 5 + i * 3.0f, 6 + (i % 2) * 4.0f, 1.8f, shades({0x4a1a6a, 0x6a2a9a, 0x9a4ac8, 0xc890f0}),
                      s + i, 0.6f);
         }},
        {137, MEAN, layers({cobblesof(ROCK, ROCK[0], 3, false, 0.6f), cracksof(rgb(0x3ab08a), 2, 9, rgb(0x2a7a5a))})},
        {138, MEAN,
         layers({cobblesof(ROCK, ROCK[0], 3, false, 0.6f),
                 specklesof({rgb(0x9a4a1a), rgb(0xb85a24), rgb(0x6a2a10)}, 26)})},
        {139, MEAN,
         layers({cobblesof(DARKROCK, DARKROCK[0], 3, false, 0.6f), cracksof(rgb(0xf8d038), 2, 8, rgb(0x9a7a20))})},
        {140, MEAN,
         [](tile& t, uint32_t s) {
             // The rock is laid first.
             ground(t, ROCK, s, 5, 0.6f);
             // Rows 6 to 9 become a near-black band. Each of its pixels turns grey when its
             // random01 falls below 0.15, so about one in seven shows.
             for (int y = 6; y < 10; y++)
                 for (int x = 0; x < TILE; x++) t.at(x, y) = random01(s, x, y) < 0.15f ? rgb(0x5a5a64) : rgb(0x141416);
         }},
        {141, MEAN,
         layers({cobblesof(DARKROCK, rgb(0x100e0c), 2, false, 0.6f),
                 lumpof(8, 8, 4.5f, shades({0x020202, 0x0a0908, 0x14110f}), 1.0f, 0.2f)})},
        {142, MEAN,
         layers({groundof(GRAVEL, 6, 0.5f), blockof(1, 1, 6, 5, PLAZA), blockof(8, 2, 6, 4, PLAZA),
                 blockof(3, 9, 8, 5, PLAZA)})},
        {143, MEAN,
         [](tile& t, uint32_t s) {
             // The grass is laid first.
             grassy(t, s);
             // The boulder covers columns 6 to 9 and rows 5 to 10.
             block(t, 6, 5, 4, 6, ROCK, s + 1);
             // A 4 × 4 patch at its lower right is darkened to 0.7 as its shadow.
             shaderect(t, 10, 8, 4, 4, 0.7f);
         }},
    };
}

// Row 9: ruins and settlements.
std::vector<design> settlements()
{
    // These are ruins and settlements.
    return {
        {144, MEAN,
         [](tile& t, uint32_t s) {
             // The dust is laid first.
             ground(t, DUST, s);
             lump(t, 4.5f, 4.5f, 2.6f, RUINSTONE, s + 1, 0.6f);
             lump(t, 11.5f, 11.5f, 2.6f, RUINSTONE, s + 2, 0.6f);
             // Five 2 × 2 blocks step right by 1 and down every other step, from (8, 2) to (12,
             // 4). They overlap into a rough line.
             for (int k = 0; k < 5; k++) block(t, 8 + k, 2 + k / 2, 2, 2, RUINSTONE, s + k);
         }},
        {145, MEAN, layers({groundof(DUST), lumpsof(RUINSTONE, 10, 0.9f, 1.8f)})},
        {146, MEAN,
         [](tile& t, uint32_t s) {
             // The glazed floor is laid first.
             glazed(t, rgb(0x3a70a0), rgb(0xd0b070), rgb(0x8a7a66), 4);
             // The noise has a lattice of 4 cells with wrap 4, so the patches repeat with the
             // tile. Wherever it falls below 0.42, the glaze is covered by DUST at 0.5.
             for (int y = 0; y < TILE; y++)
                 for (int x = 0; x < TILE; x++)
                     if (latticenoise(s, x / 4.0f, y / 4.0f, 4, 4) < 0.42f) t.at(x, y) = DUST.at(0.5f, x, y);
         }},
        {147, MEAN, layers({grassy, blockof(2, 6, 12, 4, RUINSTONE), lumpof(12, 8, 2.2f, RUINSTONE, 0.6f)})},
        {148, MEAN,
         [](tile& t, uint32_t s) {
             // The dust is laid first.
             ground(t, DUST, s);
             // Two wall calls with true leave an opening between 11 and 14.
             wall(t, s, true, 0, 11);
             wall(t, s + 1, true, 14, 16);
             speckles(t, {RUINSTONE[2]}, 6, s + 2);
         }},
        {149, MEAN,
         [](tile& t, uint32_t s) {
             // The dust is laid first.
             ground(t, DUST, s);
             // One wall with false spans 5 to 16, and one with true spans 0 to 5, so the two kinds
             // meet at 5.
             wall(t, s, false, 5, 16);
             wall(t, s + 1, true, 0, 5);
         }},
        {150, MEAN, layers({groundof(DUST), blockof(2, 5, 4, 5, RUINSTONE), blockof(10, 5, 4, 5, RUINSTONE)})},
        {151, MEAN,
         [](tile& t, uint32_t s) {
             // The wall spans the whole range, 0 to 16.
             ground(t, DUST, s);
             wall(t, s, false, 0, 16);
             // Thirty-four leaf and grass speckles go on last, over the wall.
             speckles(t, {LEAVES[2], LEAVES[3], LEAVES[4], GRASS[2]}, 34, s + 1);
         }},
        {152, MEAN,
         [](tile& t, uint32_t) {
             // y % 4 steps the value through 0.9, 0.65, 0.4 and 0.15, so each four-row step shades
             // from light at its top to dark at its foot.
             for (int y = 0; y < TILE; y++)
                 for (int x = 0; x < TILE; x++) t.at(x, y) = PLAZA.at(0.9f - (y % 4) * 0.25f, x, y);
         }},
        {153, MEAN,
         layers({groundof(PLAZA, 4, 0.5f), lumpof(8, 8, 5, RUINSTONE, 0.6f),
                 lumpof(8, 8, 3, shades({0x0a1424, 0x14243a, 0x1e3450}), 1.0f)})},
        {154, MEAN,
         [](tile& t, uint32_t s) {
             // The earth is laid first.
             ground(t, EARTH, s);
             // Eight stones go on a radius-4 circle around (8, 8). 0.785 is about π/4.
             for (int i = 0; i < 8; i++)
                 lump(t, 8 + 4 * std::cos(i * 0.785f), 8 + 4 * std::sin(i * 0.785f), 1.1f, ROCK, s + i, 0.8f);
             // The fire is drawn last, with seed s + 9, so it sits inside the ring and partly over
             // it.
             lump(t, 8, 8, 2.4f, shades({0xa02a0a, 0xe0601a, 0xffa030, 0xffe080}), s + 9, 1.0f);
         }},
        {155, MEAN,
         [](tile& t, uint32_t s) {
             // The grass is laid first.
             grassy(t, s);
             // Four 3 × 2 stone blocks sit at x 2 or 9 and y 1 or 9. Each has a 3 × 3 patch of
             // earth right below it.
             for (int i = 0; i < 4; i++) {
                 block(t, 2 + (i % 2) * 7, 1 + (i / 2) * 8, 3, 2, ROCK, s + i);
                 fillrect(t, 2 + (i % 2) * 7, 4 + (i / 2) * 8, 3, 3, EARTH[2]);
             }
         }},
        {156, MEAN,
         layers({cobblesof(PLAZA, rgb(0x4a4540), 3), blockof(4, 5, 8, 6, RUINSTONE), specklesof({rgb(0x8a1a1a)}, 2)})},
        {157, MEAN, layers({groundof(DUST), lumpsof(shades({0x7a3a1e, 0x9a4e2a, 0xb86a3c, 0xd08a58}), 5, 1.0f, 2.0f)})},
        {158, MEAN,
         [](tile& t, uint32_t s) {
             // The cobbles are laid first.
             cobbles(t, PLAZA, rgb(0x4a4540), 4, s);
             static const uint32_t awnings[] = {0xc83a2a, 0x3a7ac8, 0xe8b83a};
             // Three awnings cover rows 1 to 4, 6 to 9 and 11 to 14, across columns 1 to 14. Their
             // stripes alternate every 2 columns, through (x / 2) & 1, between the awning's colour
             // and off-white.
             for (int i = 0; i < 3; i++)
                 for (int y = 1 + i * 5; y < 5 + i * 5; y++)
                     for (int x = 1; x < 15; x++) t.at(x, y) = ((x / 2) & 1) ? rgb(awnings[i]) : rgb(0xf0ece0);
         }},
        {159, MEAN,
         [](tile& t, uint32_t s) {
             // The dust is laid first.
             ground(t, DUST, s);
             // Twelve 2 × 2 blocks go on a radius-5.5 circle. 0.5236 is about π/6.
             for (int i = 0; i < 12; i++)
                 block(t, 7 + static_cast<int>(5.5f * std::cos(i * 0.5236f)),
                       7 + static_cast<int>(5.5f * std::sin(i * 0.5236f)), 2, 2, RUINSTONE, s + i);
         }},
    };
}

// Row 10: shores and wetlands.
std::vector<design> shores()
{
    // These are shores and wetlands.
    return {
        {160, MEAN, layers({groundof(WETSAND), lumpsof(GRAVEL, 12, 0.8f, 1.4f, 0.75f)})},
        {161, MEAN, layers({groundof(SAND, 3, 0.6f), specklesof({rgb(0xf4e8e0), rgb(0xe8b8a8), rgb(0xfaf4ee)}, 10)})},
        {162, MEAN,
         [](tile& t, uint32_t s) {
             // The mud is laid first.
             ground(t, MUD, s);
             for (int i = 0; i < 9; i++) {
                 // There are nine reeds. Their x uses stream i and their y uses stream i + 30.
                 int x = randomint(s, i, TILE), y = randomint(s, i + 30, TILE);
                 // Each reed rises four pixels. k / 3 moves only the top pixel (k = 3) one column
                 // right, and that top pixel is painted brown.
                 for (int k = 0; k < 4; k++) t.wrapped(x + k / 3, y - k) = k == 3 ? rgb(0x7a5a2a) : rgb(0x6a8a3a);
             }
         }},
        {163, MEAN,
         [](tile& t, uint32_t s) {
             // The wet sand is laid, then furrows between its darkest and lightest shades.
             ground(t, WETSAND, s, 3, 0.6f);
             furrows(t, WETSAND[0], WETSAND[4], 3, false);
         }},
        {164, MEAN,
         layers({cobblesof(ROCK, ROCK[0], 3), specklesof({rgb(0x2a4a1a), rgb(0x3a5e22), rgb(0x5a4a1a)}, 30)})},
        {165, MEAN,
         [](tile& t, uint32_t s) {
             // The sand is laid first.
             ground(t, SAND, s, 3, 0.6f);
             // The log is twelve columns long. It drops one row every three columns, with a light
             // top pixel and a darker underside.
             for (int k = 0; k < 12; k++) {
                 t.at(2 + k, 5 + k / 3) = rgb(0xb8a890);
                 t.at(2 + k, 6 + k / 3) = rgb(0x8a7a64);
             }
         }},
        {166, MEAN,
         layers({cobblesof(ROCK, ROCK[0], 2), lumpof(8, 8, 3, COLDWATER, 0.9f, 0.3f), specklesof({rgb(0xe05a2a)}, 2)})},
        {167, MEAN,
         [](tile& t, uint32_t s) {
             // The mud is laid first.
             ground(t, MUD, s);
             for (int i = 0; i < 4; i++) {
                 // Four shapes go at random, with x on stream i and y on stream i + 9.
                 int x = randomint(s, i, TILE), y = randomint(s, i + 9, TILE);
                 for (int k = -3; k <= 3; k++) {
                     // y + |k| is smallest at k = 0, so each shape points up with arms that spread
                     // down. A darker pixel runs under each arm.
                     t.wrapped(x + k, y + std::abs(k)) = rgb(0x5a4028);
                     t.wrapped(x + k, y + std::abs(k) + 1) = rgb(0x3a2818);
                 }
             }
             // A single crown goes on last, over the shapes.
             crowns(t, LEAVES, 1, 3, s + 1);
         }},
        {168, MEAN,
         layers({groundof(shades({0x5a6a2a, 0x728236, 0x8c9a44, 0xa4b056, 0xc2a040}), 6),
                 specklesof({rgb(0xa03a2a)}, 8)})},
        {169, MEAN,
         [](tile& t, uint32_t s) {
             // The dark ground uses a three-shade ramp.
             ground(t, shades({0x1e140e, 0x2a1c12, 0x362418}), s);
             // Three 3 × 5 blocks sit at x 1, 6 and 11. They alternate between y 3 and y 8.
             for (int i = 0; i < 3; i++)
                 block(t, 1 + i * 5, 3 + (i % 2) * 5, 3, 5, shades({0x3a2818, 0x4a3420, 0x5e442a}), s + i);
         }},
        {170, MEAN, layers({groundof(SWAMP), tuftsof(rgb(0x4a6a2a), rgb(0x8aa24a), 10)})},
        {171, MEAN,
         [](tile& t, uint32_t s) {
             // The swamp ground is laid first.
             ground(t, SWAMP, s);
             for (int i = 0; i < 7; i++) {
                 // There are seven plants, with x on stream i and y on stream i + 40.
                 int x = randomint(s, i, TILE), y = randomint(s, i + 40, TILE);
                 // Each plant is two brown pixels stacked, with a green pixel one step down and to
                 // the right.
                 t.wrapped(x, y) = rgb(0x5a3a1a);
                 t.wrapped(x, y + 1) = rgb(0x5a3a1a);
                 t.wrapped(x + 1, y + 2) = rgb(0x6a8a3a);
             }
         }},
        {172, MEAN,
         layers({groundof(shades({0x8a7460, 0x9a8470, 0xaa9480}), 3, 0.6f),
                 lumpsof(shades({0x6a5a4a, 0x7a6a5a}), 3, 1.6f, 2.2f, 0.85f)})},
        {173, MEAN,
         layers({groundof(shades({0x9a6a4a, 0xac7a56, 0xbe8c64, 0xcc9c74}), 3, 0.6f), specklesof({rgb(0x8a5a3a)}, 8)})},
        {174, MEAN, cobblesof(shades({0x8a7a62, 0x9c8c72, 0xae9e82}), rgb(0x4a3e30), 4, false, 0.6f)},
        {175, MEAN,
         [](tile& t, uint32_t s) {
             // The wet sand is laid first.
             ground(t, WETSAND, s, 3, 0.6f, 0.1f);
             // Five marks climb from (3, 12) to (11, 4). Each is a centre pixel with two pixels
             // above it, to its left and right.
             for (int k = 0; k < 5; k++) {
                 int x = 3 + k * 2, y = 12 - k * 2;
                 t.at(x, y) = WETSAND[0];
                 t.at(x - 1, y - 1) = WETSAND[0];
                 t.at(x + 1, y - 1) = WETSAND[0];
             }
         }},
    };
}

// Row 11: jungle and savanna.
std::vector<design> jungle()
{
    // These are jungle and savanna.
    return {
        {176, MEAN,
         onfloor(rgb(0x0e3a14), crownsof(shades({0x1a6a2a, 0x248238, 0x349a44, 0x4ab252, 0x6ac864}), 3, 3.8f, 0.5f))},
        {177, MEAN,
         layers({onfloor(rgb(0x062b0e), crownsof(JUNGLE, 4, 3.1f, 0.5f)), flowersof(rgb(0xf03a5a), rgb(0xf8e050), 4)})},
        {178, MEAN, layers({cobblesof(RUINSTONE, rgb(0x4a4236), 3), cracksof(rgb(0x2a7a2a), 3, 9, rgb(0x1a5a1a))})},
        {179, MEAN,
         [](tile& t, uint32_t s) {
             // The grass is laid first.
             ground(t, GRASS, s);
             // Two rosettes sit at (4, 4) and (12, 12). Their arguments are passed as they stand.
             for (int i = 0; i < 2; i++)
                 rosette(t, 4 + i * 8, 4 + i * 8, 7, 0.897f, 6, 4, rgb(0x2a7a1a), rgb(0x4a9a2a));
         }},
        {180, MEAN,
         [](tile& t, uint32_t s) {
             // The dark fill replaces any ground call.
             fillrect(t, 0, 0, TILE, TILE, rgb(0x0a2a10));
             // Four lumps sit at (4, 4), (12, 4), (4, 12) and (12, 12), each with its own seed.
             for (int i = 0; i < 4; i++)
                 lump(t, 4 + (i % 2) * 8, 4 + (i / 2) * 8, 3.6f, shades({0x1a6a22, 0x2a8a30, 0x3aa840}), s + i, 0.5f,
                      0.3f);
             // The furrows with true are drawn last, over the lumps.
             furrows(t, rgb(0x0a3a12), rgb(0x4ab850), 4, true, 2);
         }},
        {181, MEAN,
         layers({groundof(shades({0x3a2a14, 0x4e3a1a, 0x624a22, 0x7a5e2c}), 6),
                 specklesof({rgb(0x9a6a2a), rgb(0x6a7a2a), rgb(0xb07a3a)}, 24)})},
        {182, MEAN,
         [](tile& t, uint32_t s) {
             // The grass is laid first.
             ground(t, GRASS, s);
             // Two lumps sit at (4, 5) and (12, 11), on seeds s and s + 1.
             for (int i = 0; i < 2; i++)
                 lump(t, 4 + i * 8, 5 + i * 6, 3.6f, shades({0x4a8a1a, 0x6aa82a, 0x8ac43a}), s + i, 0.6f, 0.4f);
             // Three yellow speckles on seed s + 3 go on last.
             speckles(t, {rgb(0xe8d040)}, 3, s + 3);
         }},
        {183, MEAN,
         layers({onfloor(rgb(0x062b0e), crownsof(JUNGLE, 3, 3.4f, 0.5f)), flowersof(rgb(0xe8a0e8), rgb(0xfaf0fa), 4)})},
        {184, MEAN,
         [](tile& t, uint32_t s) {
             // The ground uses a two-shade ramp.
             ground(t, shades({0x1a4a1a, 0x245a22}), s);
             // Four red lumps go at random. Their x and y use streams i and i + 5.
             for (int i = 0; i < 4; i++)
                 lump(t, randomint(s, i, TILE), randomint(s, i + 5, TILE), 2.4f, shades({0x8a1a1a, 0xb02a2a, 0xd84a3a}),
                      s + i, 0.6f, 0.3f);
         }},
        {185, MEAN, layers({groundof(MUD, 3), tuftsof(JUNGLE[1], JUNGLE[3], 4), specklesof({rgb(0x8a7560)}, 5)})},
        {186, MEAN,
         layers({groundof(STEPPE), lumpof(6, 6, 3, shades({0x7a4a2a, 0x9a5e34, 0xba7644, 0xd49058}), 0.6f),
                 lumpof(12, 12, 2, shades({0x7a4a2a, 0x9a5e34, 0xba7644, 0xd49058}), 0.6f)})},
        {187, MEAN,
         layers({groundof(shades({0xa08a3a, 0xb89e44, 0xcdb252, 0xdec462}), 4),
                 tuftsof(rgb(0x8a7430), rgb(0xe8d070), 8)})},
        {188, MEAN,
         layers({groundof(STEPPE), lumpof(8, 7, 5.5f, shades({0x2a4a1a, 0x3a5e22, 0x4e742c, 0x648a38}), 0.55f, 0.1f)})},
        {189, MEAN,
         layers({groundof(STEPPE), lumpof(8, 8, 3.2f, shades({0x6a5a4a, 0x8a7864, 0xa8957e}), 0.55f),
                 crownsof(shades({0x4a6a22, 0x5e7e2a}), 2, 1.5f)})},
        {190, MEAN,
         layers({groundof(shades({0x8a3a1a, 0x9e4622, 0xb2542a, 0xc46434}), 5), specklesof({rgb(0x6a2a12)}, 8)})},
        {191, MEAN,
         [](tile& t, uint32_t s) {
             // The dust is laid first.
             ground(t, DUST, s);
             for (int i = 0; i < 3; i++) {
                 // Three lumps sit at (3, 3), (8, 10) and (13, 7), since (i * 7) % 10 gives 0, 7
                 // and 4.
                 int x = 3 + i * 5, y = 3 + (i * 7) % 10;
                 lump(t, x, y, 1.6f, shades({0x2a5a2a, 0x3a7a3a, 0x5a9a4a}), s + i, 0.6f);
                 // A yellow pixel at each lump's centre is drawn afterwards.
                 t.wrapped(x, y) = rgb(0xf0d050);
             }
         }},
    };
}

// Row 12: deserts.
std::vector<design> deserts()
{
    // These are the deserts.
    return {
        {192, MEAN,
         [](tile& t, uint32_t s) {
             // The sand is laid first.
             ground(t, SAND, s);
             // The trunk is column 8, rows 3 to 12.
             for (int y = 3; y < 13; y++) t.at(8, y) = rgb(0x3a7a3a);
             // One arm runs up column 5 over rows 5 to 7. The other runs up column 11 over rows 7
             // to 9.
             for (int y = 5; y < 8; y++) {
                 t.at(5, y) = rgb(0x3a7a3a);
                 t.at(11, y + 2) = rgb(0x3a7a3a);
             }
             // The joints link each arm to the trunk: row 8 across columns 5 to 7, and row 10
             // across columns 9 to 11.
             fillrect(t, 5, 8, 3, 1, rgb(0x2a5a2a));
             fillrect(t, 9, 10, 3, 1, rgb(0x2a5a2a));
             // Column 9, rows 4 to 12, is darkened to 0.75 as the trunk's shaded side.
             shaderect(t, 9, 4, 1, 9, 0.75f);
         }},
        {193, MEAN, layers({groundof(SAND), lumpsof(shades({0x8a5a3a, 0xa46e46, 0xbe8454, 0xd49c68}), 4, 1.4f, 2.6f)})},
        {194, MEAN, groundof(shades({0xb0582e, 0xc46836, 0xd47a42, 0xe28e52, 0xeea466}), 3, 0.8f)},
        {195, MEAN,
         [](tile& t, uint32_t s) {
             // The sand is laid, then furrows with the flag false.
             ground(t, SAND, s, 3, 0.5f);
             furrows(t, SAND[0], SAND[4], 2, false);
         }},
        {196, MEAN,
         layers(
             {groundof(SAND, 3, 0.5f, -0.2f), lumpsof(shades({0x3a2e26, 0x4e4034, 0x625244}), 14, 0.6f, 1.0f, 0.8f)})},
        {197, MEAN,
         [](tile& t, uint32_t s) {
             // The sand is laid first.
             ground(t, SAND, s);
             // The cobbles go on seed s + 1.
             cobbles(t, shades({0xa05a2e, 0xb86c38, 0xcc8044}), rgb(0x6a3a1e), 2, s + 1);
             // Three sand lumps along row 13, at x 2, 8 and 14, cover the cobbles' lower edge.
             for (int i = 0; i < 3; i++) lump(t, 2 + i * 6, 13, 1.5f, SAND, s + i, 0.9f);
         }},
        {198, MEAN,
         [](tile& t, uint32_t s) {
             // The sand is laid first.
             ground(t, SAND, s);
             // The pale lump is laid before its three dark pixels, (7, 8), (9, 8) and (8, 10), so
             // they show on it.
             lump(t, 8, 8, 3, shades({0xb8b0a0, 0xd8d0c0, 0xf4eee2}), s + 1, 0.7f);
             t.at(7, 8) = rgb(0x2a2420);
             t.at(9, 8) = rgb(0x2a2420);
             t.at(8, 10) = rgb(0x4a4238);
         }},
        {199, MEAN, layers({groundof(SAND), lumpof(8, 8, 4.5f, GRASS, 0.85f, 0.3f), tuftsof(GRASS[1], GRASS[4], 3)})},
        {200, MEAN,
         [](tile& t, uint32_t s) {
             // The dust is laid first.
             ground(t, DUST, s);
             // Three lumps sit at (3, 4), (8, 13) and (13, 11), since (i * 9) % 11 gives 0, 9 and
             // 7.
             for (int i = 0; i < 3; i++)
                 lump(t, 3 + i * 5.0f, 4 + (i * 9) % 11, 2.0f, shades({0x6a5430, 0x8a7040, 0xa88c54}), s + i, 0.6f,
                      0.5f);
         }},
        {201, MEAN, cobblesof(shades({0xc2a27a, 0xd0b088, 0xdcbe98}), rgb(0x7a6046), 3, false, 0.6f)},
        {202, MEAN,
         [](tile& t, uint32_t s) {
             // The salt is laid first.
             ground(t, SALT, s, 4, 0.5f);
             // randomint(..., 14) keeps each 2 × 2 block within columns and rows 0 to 15. The x
             // and y use streams i and i + 11.
             for (int i = 0; i < 6; i++)
                 block(t, randomint(s, i, 14), randomint(s, i + 11, 14), 2, 2, shades({0xc8c4d0, 0xe8e4f0, 0xffffff}),
                       s + i);
         }},
        {203, MEAN, [](tile& t, uint32_t) { waves(t, SALT, 0.6f, 0.4f, 2, false); }},
        {204, MEAN,
         [](tile& t, uint32_t s) {
             // The index is y / 3 (integer, so bands are three rows) plus up to 1.5 from the
             // noise. It is truncated and taken modulo 5. With y = 15 and the noise at 1, that is
             // 6.5, truncated to 6, which gives shade 1.
             for (int y = 0; y < TILE; y++)
                 for (int x = 0; x < TILE; x++)
                     t.at(x, y) = shades(
                         {0x8a3a22, 0xa44a2a, 0xbe6036, 0xd67a46,
                          0xb05030})[static_cast<int>(y / 3 + latticenoise(s, x / 4.0f, y / 4.0f, 4, 4) * 1.5f) % 5];
         }},
        {205, MEAN,
         [](tile& t, uint32_t s) {
             // The sand is laid first.
             ground(t, SAND, s, 3, 0.5f);
             // The marks go on rows 1, 4, 7, 10 and 13. y & 2 is 0, 0, 2, 2 and 0, so the pair
             // sits at columns 6 and 10, or at 8 and 8.
             for (int y = 1; y < TILE; y += 3) {
                 t.at(6 + (y & 2), y) = SAND[0];
                 t.at(10 - (y & 2), y + 1) = SAND[0];
             }
         }},
        {206, MEAN,
         layers(
             {groundof(SAND), flowersof(rgb(0xe85a9a), rgb(0xf8e860), 3), flowersof(rgb(0xf8a030), rgb(0xfaf0c0), 2)})},
        {207, MEAN,
         layers(
             {groundof(shades({0x1e1c1e, 0x2a272a, 0x363236, 0x443f43}), 3, 0.8f), specklesof({rgb(0x6a6470)}, 10)})},
    };
}

// Row 13: built ground.
std::vector<design> builtground()
{
    // This is built ground.
    return {
        {208, MEAN, planksof(shades({0x24160c, 0x321f12, 0x422a18, 0x52361f}), false, 4)},
        {209, MEAN, planksof(shades({0x8a6a44, 0xa48052, 0xbc9662, 0xd2ac76}), true, 4)},
        {210, MEAN,
         [](tile& t, uint32_t s) {
             // The second tile is painted with the other flag value and seed s + 1, then used only
             // as a source of pixels.
             tile other = blanktile();
             planks(t, WOOD, true, 2, s);
             planks(other, WOOD, false, 2, s + 1);
             // The two boards alternate in 8 × 8 squares, through ((x / 8) + (y / 8)) & 1, which
             // gives a parquet.
             for (int y = 0; y < TILE; y++)
                 for (int x = 0; x < TILE; x++)
                     if (((x / 8) + (y / 8)) & 1) t.at(x, y) = other.at(x, y);
         }},
        {211, MEAN,
         [](tile& t, uint32_t s) {
             // Three nested fills make a border and an inner square. The last fill restores the
             // base colour inside, so only a band two pixels in from the edge stays lighter.
             fillrect(t, 0, 0, TILE, TILE, rgb(0x8a1a22));
             fillrect(t, 2, 2, 12, 12, rgb(0xa8242c));
             fillrect(t, 3, 3, 10, 10, rgb(0x8a1a22));
             // Eight gold speckles go on top with the tile's seed.
             speckles(t, {rgb(0xe8b840)}, 8, s);
         }},
        {212, MEAN,
         [](tile& t, uint32_t) {
             // These are two nested fills.
             fillrect(t, 0, 0, TILE, TILE, rgb(0x1a2a6a));
             fillrect(t, 2, 2, 12, 12, rgb(0x2a3e8a));
             // Two diagonals cross from (4, 4) to (11, 11) and from (11, 4) to (4, 11). 15 - k
             // mirrors the first.
             for (int k = 4; k < 12; k++) {
                 t.at(k, k) = rgb(0xe8d8a0);
                 t.at(15 - k, k) = rgb(0xe8d8a0);
             }
         }},
        {213, MEAN,
         [](tile& t, uint32_t s) {
             // The steppe is laid first.
             ground(t, STEPPE, s, 6, 0.5f);
             for (int i = 0; i < 4; i++) {
                 // Four 6 × 5 blocks sit at x 1 or 9 and y 1 or 9.
                 int x = 1 + (i % 2) * 8, y = 1 + (i / 2) * 8;
                 block(t, x, y, 6, 5, shades({0xa08030, 0xc4a040, 0xe0c060, 0xf0d888}), s + i);
                 furrows(t, rgb(0xa08030), rgb(0xf0d888), 2, true);
             }
         }},
        {214, MEAN,
         [](tile& t, uint32_t s) {
             // The plaza is laid first.
             ground(t, PLAZA, s, 4, 0.5f);
             for (int i = 0; i < 3; i++) {
                 // Three 5 × 5 crates sit at x 1, 6 and 11, alternating between y 2 and y 8.
                 int x = 1 + i * 5, y = 2 + (i % 2) * 6;
                 block(t, x, y, 5, 5, WOOD, s + i);
                 // A dark diagonal is drawn across each crate after the crate itself.
                 t.at(x + 1, y + 1) = WOOD[0];
                 t.at(x + 3, y + 3) = WOOD[0];
                 t.at(x + 2, y + 2) = WOOD[0];
             }
         }},
        {215, MEAN,
         [](tile& t, uint32_t s) {
             // The plaza is laid first.
             ground(t, PLAZA, s, 4, 0.5f);
             for (int i = 0; i < 4; i++) {
                 // Four barrels sit at (4.5, 4.5), (11.5, 4.5), (4.5, 11.5) and (11.5, 11.5).
                 float x = 4.5f + (i % 2) * 7, y = 4.5f + (i / 2) * 7;
                 lump(t, x, y, 3, WOOD, s + i, 0.6f);
                 // The dark inner lump uses seed s + i + 9, so it does not repeat the outer lump's
                 // pattern.
                 lump(t, x, y, 1.4f, shades({0x3a2410, 0x5a3a1e}), s + i + 9, 1.0f);
             }
         }},
        {216, MEAN,
         [](tile& t, uint32_t s) {
             // The grass is laid first.
             grassy(t, s);
             // A 10 × 10 block covers columns and rows 3 to 12. It is light where x < 8 and darker
             // from column 8.
             for (int y = 3; y < 13; y++)
                 for (int x = 3; x < 13; x++) t.at(x, y) = (x < 8) ? rgb(0xe8dcc0) : rgb(0xb8ac90);
             // The ridge strip is columns 7 and 8, drawn after the halves.
             fillrect(t, 7, 3, 2, 10, rgb(0x8a6a40));
             // The strip to the right and the strip below are darkened to 0.6 as a cast shadow.
             shaderect(t, 13, 4, 1, 10, 0.6f);
             shaderect(t, 4, 13, 10, 1, 0.6f);
         }},
        {217, MEAN, bricksof(shades({0x5a4028, 0x6e5032, 0x84603e, 0x98724a}), rgb(0x2a1e12), 3, 3)},
        {218, MEAN,
         [](tile& t, uint32_t s) {
             // The soil is laid first.
             ground(t, SOIL, s, 6, 0.6f);
             // A wooden line is drawn on rows 0, 6 and 12. Plants hang three rows below each,
             // every 3 columns.
             for (int y = 0; y < TILE; y += 6) {
                 fillrect(t, 0, y, TILE, 1, WOOD[2]);
                 for (int x = 1; x < TILE; x += 3)
                     lump(t, x, y + 3, 1.2f, shades({0x2a6a22, 0x3a8a2a, 0x5aaa3a}), s + x + y, 0.8f);
             }
         }},
        {219, MEAN,
         [](tile& t, uint32_t s) {
             // The grass is laid first.
             grassy(t, s);
             // Rails are drawn on rows 6 and 9. Row 10 is darkened from whatever the grass left
             // there, as the lower rail's shadow.
             for (int x = 0; x < TILE; x++) {
                 t.at(x, 6) = WOOD[3];
                 t.at(x, 9) = WOOD[3];
                 t.at(x, 10) = scalecolor(t.at(x, 10), 0.7f);
             }
             // Posts go every 5 columns, two wide over rows 5 to 10. Each post's top pixel is
             // lightened after the fill.
             for (int x = 1; x < TILE; x += 5) {
                 fillrect(t, x, 5, 2, 6, WOOD[1]);
                 t.at(x, 5) = WOOD[4];
             }
         }},
        {220, MEAN,
         [](tile& t, uint32_t s) {
             // The grass is laid first.
             grassy(t, s);
             // Lumps run every 3 columns from -2 to past the last column, so the hedge reaches
             // both edges. The seed s + x + 2 never falls below s.
             for (int x = -2; x < TILE + 2; x += 3) lump(t, x, 8, 3.2f, LEAVES, s + x + 2, 0.6f, 0.1f);
         }},
        {221, MEAN,
         [](tile& t, uint32_t s) {
             // The grass is laid first.
             grassy(t, s);
             // The wooden block goes on seed s + 1, and two darker and lighter strips are added
             // over it.
             block(t, 3, 6, 10, 3, WOOD, s + 1);
             fillrect(t, 7, 9, 2, 4, WOOD[1]);
             fillrect(t, 11, 6, 2, 3, WOOD[3]);
         }},
        {222, MEAN,
         [](tile& t, uint32_t s) {
             // The mud is laid first.
             ground(t, MUD, s, 4);
             // Two ruts run down the tile, at columns 4 and 11. Each has a dark pixel with a light
             // one at its right.
             for (int y = 0; y < TILE; y++) {
                 t.at(4, y) = MUD[0];
                 t.at(11, y) = MUD[0];
                 t.at(5, y) = MUD[4];
                 t.at(12, y) = MUD[4];
             }
         }},
        {223, MEAN,
         layers({grassy, blockof(3, 3, 2, 8, ROCK), blockof(11, 3, 2, 8, ROCK), blockof(2, 5, 12, 4, ROCK)})},
    };
}

// Row 14: glazed tiles of sixteen other colours, a hue wheel, each with its lighter partner.
std::vector<design> glazedtiles()
{
    // This row is built in a loop rather than listed.
    std::vector<design> row;
    for (int k = 0; k < SHEETCOLUMNS; k++) {
        // k × 22.5 degrees steps the hue. Sixteen steps of 22.5 make 360, so the row goes once
        // around the wheel. The partner colour has the same hue with less saturation and more
        // value.
        Color base = ColorFromHSV(k * 22.5f, 0.6f, 0.75f), light = ColorFromHSV(k * 22.5f, 0.4f, 0.9f);
        // Odd columns use size 8 and even columns size 4.
        int size = k % 2 ? 8 : 4;
        // The lambda captures base, light and size by value. Each design keeps its own colours
        // after the loop's variables are gone.
        row.push_back(
            {224 + k, MEAN, [base, light, size](tile& t, uint32_t) { glazed(t, base, light, rgb(0x3a3632), size); }});
    }
    return row;
}

// Row 15: rune ground, craters and other wonders; the bridges; the liquids.
std::vector<design> wonders()
{
    // These are the wonders, the bridges and the liquids.
    return {
        {240, MEAN,
         [](tile& t, uint32_t s) {
             // The dark cobbles are laid first.
             cobbles(t, DARKROCK, rgb(0x161311), 3, s);
             // Thirty-two points go on a radius-6 circle around (8, 8). 0.19635 is about 2π/32,
             // and lround snaps them to the nearest pixel.
             for (int i = 0; i < 32; i++)
                 t.wrapped(8 + static_cast<int>(std::lround(6 * std::cos(i * 0.19635f))),
                           8 + static_cast<int>(std::lround(6 * std::sin(i * 0.19635f)))) = rgb(0x60e8f0);
             // A cross with arms of 3 pixels goes through the centre, drawn after the circle.
             for (int k = -3; k <= 3; k++) {
                 t.at(8 + k, 8) = rgb(0x60e8f0);
                 t.at(8, 8 + k) = rgb(0x60e8f0);
             }
         }},
        {241, MEAN,
         layers({groundof(shades({0x0e2a2a, 0x143a36, 0x1a4a44})),
                 specklesof({rgb(0x7af0c8), rgb(0xc8fff0), rgb(0x3ac8a0)}, 24)})},
        {242, MEAN,
         [](tile& t, uint32_t s) {
             // The dust is laid first.
             ground(t, DUST, s);
             for (int y = 0; y < TILE; y++)
                 for (int x = 0; x < TILE; x++) {
                     // This is the distance from (7.5, 7.5).
                     float d = std::hypot(x - 7.5f, y - 7.5f);
                     // Pixels within 6.5 are repainted. The value 0.5 + (x + y - 15) / 30 grows
                     // toward the lower right. The ring from 5.5 to 6.5 gets 0.4 more, as a bright
                     // rim. At (7, 7) the distance is about 0.7 and the value about 0.47.
                     if (d < 6.5f) t.at(x, y) = DUST.at(0.5f + (x + y - 15) / 30.0f + (d > 5.5f ? 0.4f : 0), x, y);
                 }
         }},
        {243, MEAN,
         layers({groundof(ASH), lumpof(8, 8, 3.5f, shades({0x1a1614, 0x2e2824, 0x4a3e36, 0x7a6a5a}), 0.5f, 0.2f),
                 specklesof({rgb(0xb07a4a)}, 4)})},
        {244, MEAN,
         [](tile& t, uint32_t s) {
             // The rock is laid first.
             ground(t, ROCK, s, 5, 0.6f);
             // Four crystal lumps sit at (4, 4), (11, 4), (4, 11) and (11, 11).
             for (int i = 0; i < 4; i++)
                 lump(t, 4 + (i % 2) * 7, 4 + (i / 2) * 7, 1.8f, shades({0x2a8a9a, 0x4ab8c8, 0x8ae8f0, 0xd8ffff}),
                      s + i, 0.6f);
         }},
        {245, MEAN,
         [](tile& t, uint32_t s) {
             // The cobbles are laid first.
             cobbles(t, PLAZA, rgb(0x4a4540), 4, s);
             // Eight steps go down rows 4 to 11. Two lines spread from column 8, one to the right
             // and one to the left, by k / 2. A third line runs along row 8 from column 4 to 11.
             for (int k = 0; k < 8; k++) {
                 t.at(8 + k / 2, 4 + k) = rgb(0xd8b040);
                 t.at(8 - k / 2, 4 + k) = rgb(0xd8b040);
                 t.at(4 + k, 8) = rgb(0xd8b040);
             }
         }},

        // Bridges.
        {TILE_BRIDGENS, 0x5a3418, [](tile& t, uint32_t s) { bridge(t, s, true); }},
        {TILE_BRIDGEEW, 0x5a3519, [](tile& t, uint32_t s) { bridge(t, s, false); }},
        {TILE_BRIDGECROSSING, 0x5a361a,
         [](tile& t, uint32_t s) {
             // The planks are laid first, with the flag false.
             planks(t, BRIDGEWOOD, false, 3, s);
             // A frame one pixel wide, in the darkest shade, goes round all four edges.
             for (int k = 0; k < TILE; k++) {
                 t.at(k, 0) = BRIDGEWOOD[0];
                 t.at(k, TILE - 1) = BRIDGEWOOD[0];
                 t.at(0, k) = BRIDGEWOOD[0];
                 t.at(TILE - 1, k) = BRIDGEWOOD[0];
             }
             // Corner posts of 2 × 2, in the lightest shade, go on last so they cover the frame's
             // corners.
             for (int c : {0, TILE - 2})
                 for (int r : {0, TILE - 2}) fillrect(t, c, r, 2, 2, BRIDGEWOOD[4]);
         }},
        {TILE_JETTY, 0x6a4020,
         [](tile& t, uint32_t s) {
             // Boards across the whole walkable width; the posts that carry them show at its edges.
             planks(t, BRIDGEWOOD, false, 2, s);
             // Posts are placed at rows 1, 8 and 14 on both edges. Their seeds are s + y and s + y
             // + 1, which gives s + 1, s + 2, s + 8, s + 9, s + 14 and s + 15, so no two lumps
             // share a seed.
             for (int y : {1, 8, 14}) {
                 lump(t, 1.5f, y + 0.5f, 1.3f, WOOD, s + y, 0.8f);
                 lump(t, 14.5f, y + 0.5f, 1.3f, WOOD, s + y + 1, 0.8f);
             }
         }},
        {TILE_ROPEBRIDGE, 0x7a5a34, ropebridge},

        // Liquids.
        {TILE_SWAMPWATER, 0x4c5e34,
         [](tile& t, uint32_t s) {
             // The swamp water's ripples use its own lightest shade as the highlight.
             ripples(t, SWAMP, SWAMP[4], s);
             // Weed speckles go on seed s + 1, then one lily pad lump on s + 2.
             speckles(t, {rgb(0x7aa03a), rgb(0x5a8a2a)}, 12, s + 1);
             lump(t, 11, 5, 2, shades({0x2e6a22, 0x3e8a2c, 0x5aa83a}), s + 2, 0.8f);
         }},
        {TILE_DEEPWATER, 0x1a4878, [](tile& t, uint32_t s) { ripples(t, DEEP, DEEP[4], s); }},
        {TILE_COLDWATER, 0x6ab8dc,
         [](tile& t, uint32_t s) {
             // The ripples are drawn with a near-white highlight, then fine speckles on seed s +
             // 1.
             ripples(t, COLDWATER, rgb(0xf0fafc), s);
             speckles(t, {rgb(0xe8f6fa)}, 6, s + 1);
         }},
        {TILE_LAVA, 0xf05a14,
         [](tile& t, uint32_t s) {
             // fractalnoise is given the tile's own width and height, so it repeats with the tile.
             // Scaling by 1.4 and subtracting 0.2 stretches its range from 0–1 to -0.2–1.2 before
             // the ramp lookup.
             for (int y = 0; y < TILE; y++)
                 for (int x = 0; x < TILE; x++)
                     t.at(x, y) = shades({0x8a1a04, 0xc83a08, 0xf06a14, 0xffa030, 0xffd870})
                                      .at(fractalnoise(s, x, y, TILE, TILE, 3, 2) * 1.4f - 0.2f, x, y);
             // Four crust lumps go at random, with x on stream i and y on stream i + 7.
             for (int i = 0; i < 4; i++)
                 lump(t, randomint(s, i, TILE), randomint(s, i + 7, TILE), 1.8f, LAVACRUST, s + i, 0.9f, 0.3f);
         }},
        {TILE_WATER, 0x3c7cc4, [](tile& t, uint32_t s) { ripples(t, WATER, rgb(0xc8e2f6), s); }},
    };
}

// The designs of every row of the sheet.
std::vector<design> catalogue()
{
    // This gathers every row's designs into one list, in sheet order.
    std::vector<design> all;
    // Each row function is called through a pointer and its entries are appended. The order of
    // this list only decides which of two clashing ids designs() reports first.
    for (std::vector<design> (*row)() :
         {maingrounds, moregrounds, meadows, volcanic, floors, fields, woods, snowandice, rocks, settlements, shores,
          jungle, deserts, builtground, glazedtiles, wonders}) {
        std::vector<design> entries = row();
        all.insert(all.end(), entries.begin(), entries.end());
    }
    return all;
}

}  // namespace

// This is a linear search over ROADTILES. std::find returns the end pointer when the id is absent,
// so any id not listed gives false.
bool isroad(int id) { return std::find(ROADTILES, ROADTILES + ROADCOUNT, id) != ROADTILES + ROADCOUNT; }

// This returns the designs indexed by tile id.
static const std::vector<design>& designs()
{
    // A function-local static is built on the first call only, and later calls reuse it.
    static const std::vector<design> all = [] {
        std::vector<design> list = catalogue();
        // There are TILEKINDS slots, each a default design with an empty paint. Ids that no row
        // lists stay that way.
        std::vector<design> byid(TILEKINDS);
        for (design& entry : list) {
            // A slot already holding a painter means the id was listed twice, so the tool stops
            // rather than letting the later entry win.
            if (byid[entry.id].paint) fail("two designs for tile " + std::to_string(entry.id));
            byid[entry.id] = entry;
        }
        return byid;
    }();
    return all;
}

// This paints the tile of the given id on a fresh blank tile.
tile painttile(int id)
{
    const design& entry = designs()[id];
    // An id with no design ends the program through fail, with its number.
    if (!entry.paint) fail("no design for tile " + std::to_string(id));
    tile t = blanktile();
    // The seed comes only from the id, so the same id always paints the same pixels.
    entry.paint(t, hash(static_cast<uint32_t>(id), 0x711e5u));
    return t;
}

// This returns the tile's colour for the atlas.
Color atlascolour(int id)
{
    const design& entry = designs()[id];
    // An entry with a stored colour returns it without painting the tile.
    if (entry.atlas != MEAN) return rgb(entry.atlas);
    // The tile is painted and its channels are summed in floats, so a large tile cannot overflow
    // the sums.
    tile t = painttile(id);
    float sum[3] = {0, 0, 0};
    for (Color c : t.pixels) {
        sum[0] += c.r;
        sum[1] += c.g;
        sum[2] += c.b;
    }
    // Each channel's mean is the sum divided by the pixel count, truncated by the cast.
    Color mean = {static_cast<unsigned char>(sum[0] / t.pixels.size()),
                  static_cast<unsigned char>(sum[1] / t.pixels.size()),
                  static_cast<unsigned char>(sum[2] / t.pixels.size()), 255};
    // Away from grey a little: atlas colours are clearer than the ground they stand for.
    unsigned char grey = static_cast<unsigned char>((mean.r + mean.g + mean.b) / 3);
    // The blend is from grey toward the mean with a t past 1. With the mean (100, 120, 80), grey
    // is 100, and a linear blend at 1.25 would give (100, 125, 75), so a colour with no tint stays
    // grey.
    return mixcolor(Color{grey, grey, grey, 255}, mean, 1.25f);
}
