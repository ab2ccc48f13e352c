// Designs in layers: the list and the floor.
#include "tilelayers.h"

painter layers(std::vector<painter> list)
{
    return [list](tile& t, uint32_t seed) {
        for (size_t i = 0; i < list.size(); i++) list[i](t, seed + static_cast<uint32_t>(i));
    };
}

painter onfloor(Color floor, painter over)
{
    return [floor, over](tile& t, uint32_t seed) {
        fillrect(t, 0, 0, TILE, TILE, floor);
        over(t, seed);
    };
}
