// Designs in layers. Most tiles are a ground with a few things strewn over it, each thing drawn
// with a seed of its own: a layer is a painter (it takes the tile and a seed), and `layers`
// paints a list of them, the first with the tile's seed and each next one with the seed after.
// The makers below turn a brush of tilepaint.h into a layer; the arguments the brush takes
// after its seed may be left out, and keep the brush's own defaults.
#pragma once

#include "tilepaint.h"

#include <functional>
#include <vector>

using painter = std::function<void(tile&, uint32_t seed)>;

painter layers(std::vector<painter> list);
// Fills the tile with one colour, then paints `over` with the seed it is given.
painter onfloor(Color floor, painter over);

template <typename... More>
painter groundof(const ramp& shades, More... more)
{
    return [shades, more...](tile& t, uint32_t seed) { ground(t, shades, seed, more...); };
}

inline painter specklesof(const std::vector<Color>& colours, int count)
{
    return [colours, count](tile& t, uint32_t seed) { speckles(t, colours, count, seed); };
}

template <typename... More>
painter lumpsof(const ramp& shades, int count, float minradius, float maxradius, More... more)
{
    return [=](tile& t, uint32_t seed) { lumps(t, shades, count, minradius, maxradius, seed, more...); };
}

template <typename... More>
painter lumpof(float cx, float cy, float radius, const ramp& shades, More... more)
{
    return [=](tile& t, uint32_t seed) { lump(t, cx, cy, radius, shades, seed, more...); };
}

template <typename... More>
painter crownsof(const ramp& leaves, int perside, float radius, More... more)
{
    return [=](tile& t, uint32_t seed) { crowns(t, leaves, perside, radius, seed, more...); };
}

template <typename... More>
painter conifersof(const ramp& needles, int count, float radius, More... more)
{
    return [=](tile& t, uint32_t seed) { conifers(t, needles, count, radius, seed, more...); };
}

inline painter tuftsof(Color dark, Color light, int count)
{
    return [=](tile& t, uint32_t seed) { tufts(t, dark, light, count, seed); };
}

inline painter flowersof(Color petal, Color centre, int count)
{
    return [=](tile& t, uint32_t seed) { flowers(t, petal, centre, count, seed); };
}

template <typename... More>
painter cracksof(Color colour, int count, int length, More... more)
{
    return [=](tile& t, uint32_t seed) { cracks(t, colour, count, length, seed, more...); };
}

template <typename... More>
painter cobblesof(const ramp& stone, Color mortar, int cells, More... more)
{
    return [=](tile& t, uint32_t seed) { cobbles(t, stone, mortar, cells, seed, more...); };
}

inline painter blockof(int x, int y, int w, int h, const ramp& stone)
{
    return [=](tile& t, uint32_t seed) { block(t, x, y, w, h, stone, seed); };
}

inline painter bricksof(const ramp& brick, Color mortar, int w, int h)
{
    return [=](tile& t, uint32_t seed) { bricks(t, brick, mortar, w, h, seed); };
}

inline painter planksof(const ramp& wood, bool vertical, int width)
{
    return [=](tile& t, uint32_t seed) { planks(t, wood, vertical, width, seed); };
}
