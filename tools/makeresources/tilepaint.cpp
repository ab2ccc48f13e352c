// Brushes for ground tiles: noise grounds, lumps, crowns, tufts, cracks, masonry and boards,
// and the built things made of them: fields, walls, roads and bridges.
#include "tilepaint.h"

#include "game/scenes/world/tiles.h"
#include "tilematerials.h"

#include <algorithm>
#include <cmath>

namespace {

// Light from the north-west: +1 on a surface facing it, -1 facing away.
float northwestlight(float dx, float dy, float radius) { return -(dx + dy) / (radius * 1.41421356f); }

// Scales the pixel's colour by `factor` through `wrapped`, so a shadow cast near an edge is folded
// back onto the tile rather than lost; lump, conifers and flowers shade with it.
void darken(tile& t, int x, int y, float factor) { t.wrapped(x, y) = scalecolor(t.wrapped(x, y), factor); }

}  // namespace

// A 16 x 16 canvas filled with black.
tile blanktile() { return tile(TILE, TILE, BLACK); }

// Overwrites every pixel, so it must be a design's first layer; later brushes draw over it.
void ground(tile& t, const ramp& shades, uint32_t seed, int cells, float contrast, float bias)
{
    for (int y = 0; y < TILE; y++)
        for (int x = 0; x < TILE; x++) {
            float n = fractalnoise(seed, x, y, TILE, TILE, cells, 2);
            // The noise is stretched about its middle: 0.5 maps to 0.5 + bias, and at contrast 1 a
            // noise of 0.7 maps to 0.5 + 0.2 x 2.2 = 0.94, so only noise within about 0.23 of the
            // middle stays inside 0 to 1.
            t.at(x, y) = shades.at(0.5f + (n - 0.5f) * 2.2f * contrast + bias, x, y);
        }
}

void speckles(tile& t, const std::vector<Color>& colours, int count, uint32_t seed)
{
    for (int i = 0; i < count; i++) {
        // Each speckle takes three consecutive draws, two for its place and one for its colour;
        // two speckles may land on one pixel, and the later one wins.
        int x = randomint(seed, i * 3, TILE), y = randomint(seed, i * 3 + 1, TILE);
        t.at(x, y) = colours[randomint(seed, i * 3 + 2, static_cast<int>(colours.size()))];
    }
}

void lump(tile& t, float cx, float cy, float radius, const ramp& shades, uint32_t seed, float shadow, float bumpiness)
{
    // The scanned box must hold the widest bump plus the 1.2-pixel shadow offset: for radius 3 and
    // bumpiness 0.15, ceil(3.45) + 2 = 6, a 13 x 13 square.
    int reach = static_cast<int>(std::ceil(radius * (1 + bumpiness))) + 2;
    auto edge = [&](float dx, float dy) {
        float angle = std::atan2(dy, dx);
        // The outline's radius varies with the angle, read from noise with the angle from -π to π
        // mapped onto 0 to 7; a bump of 0.5 leaves `radius` unchanged, and bumpiness 0 gives a
        // circle.
        float bump = latticenoise(seed, (angle + PI) / (2 * PI) * 7, 0.5f, 7, 1);
        return radius * (1 + bumpiness * (bump - 0.5f) * 2);
    };
    // Shadow first, shifted south-east, then the lit body over it.
    for (int dy = -reach; dy <= reach; dy++)
        for (int dx = -reach; dx <= reach; dx++) {
            int x = static_cast<int>(std::floor(cx)) + dx, y = static_cast<int>(std::floor(cy)) + dy;
            // The outline moved 1.2 pixels south-east; the body then paints over most of it, so
            // only the part sticking out past the body shows as shadow.
            float sx = x + 0.5f - cx - 1.2f, sy = y + 0.5f - cy - 1.2f;
            if (std::hypot(sx, sy) < edge(sx, sy)) darken(t, x, y, shadow);
        }
    for (int dy = -reach; dy <= reach; dy++)
        for (int dx = -reach; dx <= reach; dx++) {
            int x = static_cast<int>(std::floor(cx)) + dx, y = static_cast<int>(std::floor(cy)) + dy;
            float px = x + 0.5f - cx, py = y + 0.5f - cy;
            float distance = std::hypot(px, py), limit = edge(px, py);
            if (distance >= limit) continue;
            // Measured against the bumped edge at this angle, so the north-west edge gets +1 and
            // the south-east edge -1.
            float light = northwestlight(px, py, limit);
            float grain = latticenoise(seed + 1, x * 0.7f, y * 0.7f, 64, 64) - 0.5f;
            // On the lit rim with no grain this is 0.95, less 0.25 on the outermost pixel; the
            // shadowed rim sits at 0.15 - 0.25 = -0.1.
            float value = 0.55f + light * 0.4f + grain * 0.35f;
            if (distance > limit - 1) value -= 0.25f;  // rim
            t.wrapped(x, y) = shades.at(value, x, y);
        }
}

void lumps(tile& t, const ramp& shades, int count, float minradius, float maxradius, uint32_t seed, float shadow)
{
    for (int i = 0; i < count; i++) {
        float cx = random01(seed, i, 1) * TILE, cy = random01(seed, i, 2) * TILE;
        float radius = minradius + (maxradius - minradius) * random01(seed, i, 3);
        // Each lump gets its own hashed seed, so outlines and grain differ; later lumps overlap
        // earlier ones.
        lump(t, cx, cy, radius, shades, hash(seed, i), shadow, 0.15f);
    }
}

void crowns(tile& t, const ramp& leaves, int perside, float radius, uint32_t seed, float shadow)
{
    float spacing = static_cast<float>(TILE) / perside;
    for (int gy = 0; gy < perside; gy++)
        for (int gx = 0; gx < perside; gx++) {
            int i = gy * perside + gx;
            // With perside 4 the cells are 4 pixels wide and each centre is jittered up to 1.2
            // pixels from its cell's middle, covering the tile evenly without visible rows.
            float cx = (gx + 0.5f) * spacing + (random01(seed, i, 1) - 0.5f) * spacing * 0.6f;
            float cy = (gy + 0.5f) * spacing + (random01(seed, i, 2) - 0.5f) * spacing * 0.6f;
            float r = radius * (0.85f + 0.3f * random01(seed, i, 3));
            // Radii spread from 0.85 to 1.15 times `radius`, bumpier than lumps; crowns drawn
            // later, further south, overlap earlier ones.
            lump(t, cx, cy, r, leaves, hash(seed, i), shadow, 0.22f);
        }
}

void conifers(tile& t, const ramp& needles, int count, float radius, uint32_t seed, bool snow)
{
    for (int i = 0; i < count; i++) {
        float cx = random01(seed, i, 1) * TILE, cy = random01(seed, i, 2) * TILE;
        float r = radius * (0.8f + 0.4f * random01(seed, i, 3));
        int reach = static_cast<int>(std::ceil(r)) + 2;
        // Pass 0 darkens the star outline shifted 1.3 pixels south-east; pass 1 paints the crown
        // over it. Each tree finishes both passes before the next, so a later tree's shadow can
        // fall on an earlier tree.
        for (int pass = 0; pass < 2; pass++)
            for (int dy = -reach; dy <= reach; dy++)
                for (int dx = -reach; dx <= reach; dx++) {
                    int x = static_cast<int>(std::floor(cx)) + dx, y = static_cast<int>(std::floor(cy)) + dy;
                    float px = x + 0.5f - cx - (pass == 0 ? 1.3f : 0), py = y + 0.5f - cy - (pass == 0 ? 1.3f : 0);
                    float angle = std::atan2(py, px);
                    // Eight branch tips around the trunk.
                    float limit = r * (0.55f + 0.45f * std::pow(std::fabs(std::cos(angle * 4)), 3.0f));
                    float distance = std::hypot(px, py);
                    if (distance >= limit) continue;
                    if (pass == 0) {
                        darken(t, x, y, 0.6f);
                        continue;
                    }
                    float light = northwestlight(px, py, r);
                    // Brighter toward the centre and the north-west: 0.75 at the centre, about
                    // 0.95 at the north-west tip.
                    float value = 0.5f + light * 0.45f + (1 - distance / r) * 0.25f;
                    Color c = needles.at(value, x, y);
                    // Snow takes only every other pixel, in a checkerboard by x + y, and only
                    // where the light exceeds 0.15, so the needles still show through.
                    if (snow && light > 0.15f && ((x + y) & 1)) c = mixcolor(c, rgb(0xf4f8fc), 0.85f);
                    t.wrapped(x, y) = c;
                }
    }
}

void tufts(tile& t, Color dark, Color light, int count, uint32_t seed)
{
    for (int i = 0; i < count; i++) {
        int x = randomint(seed, i * 2, TILE), y = randomint(seed, i * 2 + 1, TILE);
        // Dark below and to either side, light on the centre and its upper diagonals: a lit tip
        // over a darker base, folded across edges by `wrapped`.
        t.wrapped(x, y + 1) = dark;
        t.wrapped(x - 1, y) = dark;
        t.wrapped(x + 1, y) = dark;
        t.wrapped(x, y) = light;
        t.wrapped(x - 1, y - 1) = light;
        t.wrapped(x + 1, y - 1) = light;
    }
}

void flowers(tile& t, Color petal, Color centre, int count, uint32_t seed)
{
    for (int i = 0; i < count; i++) {
        int x = randomint(seed, i * 2, TILE), y = randomint(seed, i * 2 + 1, TILE);
        // One right and two down lies outside every petal, so the petals drawn next never cover
        // this shadow.
        darken(t, x + 1, y + 2, 0.75f);
        t.wrapped(x, y - 1) = petal;
        t.wrapped(x - 1, y) = petal;
        t.wrapped(x + 1, y) = scalecolor(petal, 0.85f);
        t.wrapped(x, y + 1) = scalecolor(petal, 0.8f);
        t.wrapped(x, y) = centre;
    }
}

void cracks(tile& t, Color colour, int count, int length, uint32_t seed, Color glow)
{
    static const int steps[8][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    std::vector<std::pair<int, int>> path;
    for (int i = 0; i < count; i++) {
        int x = randomint(seed, i * 5, TILE), y = randomint(seed, i * 5 + 1, TILE);
        // An index into `steps`, counted clockwise from east with y growing south; each step turns
        // one way with chance 0.25, the other way with chance 0.25, and otherwise goes straight.
        int direction = randomint(seed, i * 5 + 2, 8);
        for (int s = 0; s < length; s++) {
            // All cracks are gathered first so the glow pass and the crack pass each see the whole
            // set; steps off the tile are folded back by `wrapped` when painted.
            path.push_back({x, y});
            float turn = random01(seed, i * 97 + s, 7);
            if (turn < 0.25f) direction = (direction + 1) & 7;
            else if (turn > 0.75f) direction = (direction + 7) & 7;
            x += steps[direction][0];
            y += steps[direction][1];
        }
    }
    // The glow goes down first so that no crack pixel is tinted by its neighbour's glow.
    if (glow.a)
        for (const auto& [x, y] : path)
            for (const auto& n : steps) {
                Color& pixel = t.wrapped(x + n[0], y + n[1]);
                // Each of the eight neighbours of every crack pixel is mixed once per crack pixel
                // it touches, so the glow is stronger where cracks bend or cross.
                pixel = mixcolor(pixel, glow, 0.35f);
            }
    for (const auto& [x, y] : path) t.wrapped(x, y) = colour;
}

void furrows(tile& t, Color dark, Color light, int spacing, bool vertical, int offset)
{
    for (int y = 0; y < TILE; y++)
        for (int x = 0; x < TILE; x++) {
            // Example: spacing 4, offset 0, horizontal: rows 0, 4, 8, 12 dark and rows 1, 5, 9, 13
            // lit. Stripes meet across the edge only when `spacing` divides 16.
            int across = ((vertical ? x : y) + offset) % spacing;
            if (across == 0) t.at(x, y) = mixcolor(t.at(x, y), dark, 0.8f);
            else if (across == 1) t.at(x, y) = mixcolor(t.at(x, y), light, 0.6f);
        }
}

void cobbles(tile& t, const ramp& stone, Color mortar, int cells, uint32_t seed, bool hexagonal, float mortarwidth)
{
    struct site {
        float x, y;
        int id;
    };
    std::vector<site> sites;
    float size = static_cast<float>(TILE) / cells;
    for (int gy = 0; gy < cells; gy++)
        for (int gx = 0; gx < cells; gx++) {
            int id = gy * cells + gx;
            float x, y;
            if (hexagonal) {
                x = (gx + 0.5f + ((gy & 1) ? 0.5f : 0)) * size;
                y = (gy + 0.5f) * size;
            } else {
                // Square cells keep each site within the middle 70% of its cell; hexagonal sites
                // sit at cell centres, odd rows shifted half a cell.
                x = (gx + 0.15f + 0.7f * random01(seed, id, 1)) * size;
                y = (gy + 0.15f + 0.7f * random01(seed, id, 2)) * size;
            }
            // Copies one tile away on every side make the cells wrap.
            for (int oy = -1; oy <= 1; oy++)
                for (int ox = -1; ox <= 1; ox++) sites.push_back({x + ox * TILE, y + oy * TILE, id});
        }
    for (int y = 0; y < TILE; y++)
        for (int x = 0; x < TILE; x++) {
            float px = x + 0.5f, py = y + 0.5f;
            float first = 1e9f, second = 1e9f;
            const site* nearest = nullptr;
            for (const site& s : sites) {
                float d = std::hypot(px - s.x, py - s.y);
                if (d < first) {
                    second = first;
                    first = d;
                    nearest = &s;
                } else if (d < second) second = d;
            }
            // Nearest and second-nearest distances are close only near the line halfway between
            // two sites, so this traces mortar along every cell border.
            if (second - first < mortarwidth) {
                t.at(x, y) = mortar;
                continue;
            }
            float light = northwestlight(px - nearest->x, py - nearest->y, size * 0.7f);
            // The base shade, 0.25 to 0.75, comes from the id shared by all nine copies, so a
            // stone cut by an edge keeps one shade.
            float value = 0.25f + 0.5f * random01(seed, nearest->id, 3) + light * 0.3f;
            if (second - first < mortarwidth + 1.1f) value -= 0.2f;  // rounded stone edge
            t.at(x, y) = stone.at(value, x, y);
        }
}

void bricks(tile& t, const ramp& brick, Color mortar, int w, int h, uint32_t seed)
{
    for (int y = 0; y < TILE; y++)
        for (int x = 0; x < TILE; x++) {
            int course = y / h;
            // Example: w 8, course 1, x 12: shifted 16, index (16 / 8) % 2 = 0, the brick that
            // starts the row, so a brick running off the east edge keeps its shade on the west;
            // this holds when w divides 16.
            int shifted = x + ((course & 1) ? w / 2 : 0);
            int index = (shifted / w) % (TILE / w);
            int inx = shifted % w, iny = y % h;
            // A w x h brick thus shows (w - 1) x (h - 1) pixels of stone.
            if (inx == w - 1 || iny == h - 1) {
                t.at(x, y) = mortar;
                continue;
            }
            float value = 0.3f + 0.45f * random01(seed, index, course);
            if (iny == 0 || inx == 0) value += 0.25f;
            else if (iny == h - 2 || inx == w - 2) value -= 0.15f;
            t.at(x, y) = brick.at(value, x, y);
        }
}

void glazed(tile& t, Color first, Color second, Color grout, int size)
{
    for (int y = 0; y < TILE; y++)
        for (int x = 0; x < TILE; x++) {
            int inx = x % size, iny = y % size;
            if (inx == size - 1 || iny == size - 1) {
                t.at(x, y) = grout;
                continue;
            }
            // A checkerboard of the two colours; the first row and column are lightened, the last
            // before the grout darkened.
            Color c = (((x / size) + (y / size)) & 1) ? second : first;
            if (inx == 0 || iny == 0) c = mixcolor(c, WHITE, 0.25f);
            else if (inx == size - 2 || iny == size - 2) c = scalecolor(c, 0.85f);
            if (inx == 1 && iny == 1) c = mixcolor(c, WHITE, 0.6f);  // glint
            t.at(x, y) = c;
        }
}

void planks(tile& t, const ramp& wood, bool vertical, int width, uint32_t seed)
{
    for (int y = 0; y < TILE; y++)
        for (int x = 0; x < TILE; x++) {
            int across = vertical ? x : y, along = vertical ? y : x;
            int board = across / width, inboard = across % width;
            // The last pixel across each board is the gap, in the ramp's darkest shade.
            if (inboard == width - 1) {
                t.at(x, y) = wood[0];
                continue;
            }
            // Boards of uneven length: a joint somewhere along each one.
            int joint = randomint(seed, board, TILE);
            // Each board has one joint at a place drawn from its board number, so joints of
            // neighbouring boards are staggered.
            if (along == joint) {
                t.at(x, y) = wood[1];
                continue;
            }
            // Seeded per board and stretched along it, so the grain streaks run the board's
            // length.
            float grain = latticenoise(seed + board, along * 0.35f, inboard * 1.3f, 64, 64);
            float value = 0.35f + 0.35f * random01(seed, board, 9) + (grain - 0.5f) * 0.5f;
            if (inboard == 0) value += 0.2f;
            t.at(x, y) = wood.at(value, x, y);
            // Nails sit on the board's middle line two pixels either side of the joint, `% TILE`
            // folding them back onto the tile.
            if ((along == (joint + 2) % TILE || along == (joint + TILE - 2) % TILE) && inboard == width / 2)
                t.at(x, y) = wood[0];  // nail
        }
}

void ripples(tile& t, const ramp& water, Color glint, uint32_t seed)
{
    for (int y = 0; y < TILE; y++)
        for (int x = 0; x < TILE; x++) {
            // Over the tile the lattice spans 16 x 0.25 = 4 by 16 x 0.5 = 8, the same counts as
            // the last two arguments.
            float n = latticenoise(seed, x * 0.25f, y * 0.5f, 4, 8);
            t.at(x, y) = water.at(0.15f + n * 0.7f, x, y);
        }
    for (int i = 0; i < 6; i++) {
        int x = randomint(seed, i * 2, TILE), y = randomint(seed, i * 2 + 1, TILE);
        // Dashes of 2 to 4 pixels, each with one darkest-water pixel just past its end and a row
        // below.
        int length = 2 + randomint(seed, i * 2 + 50, 3);
        for (int k = 0; k < length; k++) t.wrapped(x + k, y) = glint;
        t.wrapped(x + length, y + 1) = water[0];
    }
}

void rosette(tile& t, int cx, int cy, int leaves, float angle, int length, int inner, Color dark, Color light)
{
    // Leaf a points at a x angle from east, y growing south; rounding to the grid lets close
    // leaves share pixels.
    for (int a = 0; a < leaves; a++)
        for (int r = 0; r < length; r++)
            t.wrapped(cx + static_cast<int>(std::lround(r * std::cos(a * angle))),
                      cy + static_cast<int>(std::lround(r * std::sin(a * angle)))) = r < inner ? dark : light;
}

void waves(tile& t, const ramp& shades, float middle, float depth, float sway, bool northsouth)
{
    for (int y = 0; y < TILE; y++)
        for (int x = 0; x < TILE; x++) {
            int across = northsouth ? x : y, along = northsouth ? y : x;
            // 0.3927 is π/8, one sway per 16 pixels along; 0.785 is π/4, a crest every 8 pixels
            // across.
            t.at(x, y) =
                shades.at(middle + depth * std::sin((across + sway * std::sin(along * 0.3927f)) * 0.785f), x, y);
        }
}

void fillrect(tile& t, int x, int y, int w, int h, Color colour)
{
    for (int yy = y; yy < y + h; yy++)
        for (int xx = x; xx < x + w; xx++)
            if (t.inside(xx, yy)) t.at(xx, yy) = colour;
}

void shaderect(tile& t, int x, int y, int w, int h, float factor)
{
    for (int yy = y; yy < y + h; yy++)
        for (int xx = x; xx < x + w; xx++)
            if (t.inside(xx, yy)) t.at(xx, yy) = scalecolor(t.at(xx, yy), factor);
}

void block(tile& t, int x, int y, int w, int h, const ramp& stone, uint32_t seed)
{
    // A one-pixel shadow below and to the right, each moved a pixel along so it starts past the
    // block's corner.
    shaderect(t, x + 1, y + h, w, 1, 0.65f);
    shaderect(t, x + w, y + 1, 1, h, 0.65f);
    for (int yy = 0; yy < h; yy++)
        for (int xx = 0; xx < w; xx++) {
            float value = 0.5f + (random01(seed, xx, yy) - 0.5f) * 0.3f;
            if (xx == 0 || yy == 0) value = 0.85f;
            // Set after the light edges, so the top-right and bottom-left corners come out dark.
            if (xx == w - 1 || yy == h - 1) value = 0.2f;
            if (t.inside(x + xx, y + yy)) t.at(x + xx, y + yy) = stone.at(value, x + xx, y + yy);
        }
}

void grassy(tile& t, uint32_t seed)
{
    ground(t, GRASS, seed, 3, 0.8f);
    // Seeded one past the ground so the tufts' places don't follow the noise.
    tufts(t, GRASS[0], GRASS[4], 4, seed + 1);
}

void cropfield(tile& t, uint32_t seed, const ramp& soil, Color dark, Color light, int spacing, int step)
{
    ground(t, soil, seed, 6, 0.6f);
    for (int y = 0; y < TILE; y++)
        for (int x = 0; x < TILE; x++) {
            // Band row 0 is darkened as a furrow, rows 1 to spacing / 2 hold plants, the rest
            // stays soil; `along` shifts 2 per band so plants stagger. Example: spacing 4, step 3:
            // along 0 light, 1 mixed, 2 a gap.
            int across = y % spacing, along = (x + (y / spacing) * 2) % step;
            if (across == 0) t.at(x, y) = scalecolor(t.at(x, y), 0.75f);
            else if (across <= spacing / 2 && along != step - 1)
                t.at(x, y) = (across == 1 && along == 0) ? light : mixcolor(dark, light, random01(seed, x, y) * 0.6f);
        }
}

void wall(tile& t, uint32_t seed, bool vertical, int from, int to)
{
    for (int k = from; k < to; k += 4) {
        int length = std::min(4, to - k);
        // Walls are stretches of 4, the last cut short, each 4 to 6 thick, set 5 pixels in from
        // the west or north edge.
        int height = 6 - randomint(seed, k, 3);  // broken stretches are lower, narrower
        if (vertical) block(t, 5, k, height, length, RUINSTONE, hash(seed, k));
        else block(t, k, 5, length, height, RUINSTONE, hash(seed, k));
    }
}

namespace {

constexpr float MIDDLE = TILE / 2.0f;
constexpr float ROADHALFWIDTH = 4;
constexpr float FAR = 40;  // a road stretch running on past the tile's edge

float distancetostretch(const stretch& r, float px, float py)
{
    float dx = r.x1 - r.x0, dy = r.y1 - r.y0;
    float length2 = dx * dx + dy * dy;
    // u is the point's place along the segment clamped to its ends, so this measures to the
    // nearest point; a zero-length segment measures to its one point.
    float u = length2 > 0 ? std::clamp(((px - r.x0) * dx + (py - r.y0) * dy) / length2, 0.0f, 1.0f) : 0.0f;
    return std::hypot(px - r.x0 - u * dx, py - r.y0 - u * dy);
}

}  // namespace

// Running 40 pixels past both edges keeps the rounded ends off the tile, so the band meets each
// edge square and centred.
const stretch NORTHSOUTH = {MIDDLE, -FAR, MIDDLE, TILE + FAR, ROADHALFWIDTH};
const stretch EASTWEST = {-FAR, MIDDLE, TILE + FAR, MIDDLE, ROADHALFWIDTH};
const stretch SOUTHHALF = {MIDDLE, MIDDLE, MIDDLE, TILE + FAR, ROADHALFWIDTH};
// A single point: a disc of radius 5 around (8, 7).
const stretch TURNINGCIRCLE = {MIDDLE, MIDDLE - 1, MIDDLE, MIDDLE - 1, ROADHALFWIDTH + 1};

void road(tile& t, uint32_t seed, std::initializer_list<stretch> stretches, bool bend)
{
    ground(t, ROAD, seed, 5, 0.7f);
    for (int y = 0; y < TILE; y++)
        for (int x = 0; x < TILE; x++) {
            float px = x + 0.5f, py = y + 0.5f, inside = -1e9f;
            // Positive on the road, 4 on a centreline, negative beyond.
            for (const stretch& r : stretches) inside = std::max(inside, r.halfwidth - distancetostretch(r, px, py));
            // The bend is a quarter circle around the tile's south-east corner.
            if (bend) inside = std::max(inside, ROADHALFWIDTH - std::fabs(std::hypot(TILE - px, TILE - py) - MIDDLE));
            // The verge nibbles at the road's edge here and there.
            if (inside <= 0 || (inside < 1 && random01(seed, x, y) < 0.3f)) t.at(x, y) = VERGE;
            else if (inside < 1) t.at(x, y) = ROAD[0];
            else if (std::fabs(inside - ROADHALFWIDTH / 2) < 0.5f)
                t.at(x, y) = mixcolor(t.at(x, y), ROAD[0], 0.6f);  // ruts
        }
    for (int i = 0; i < 4; i++) {  // pebbles on the road
        int x = randomint(seed, i * 2 + 7, TILE), y = randomint(seed, i * 2 + 8, TILE);
        // Pebbles landing on verge are dropped, so fewer than four may show.
        if (!samecolor(t.at(x, y), VERGE)) t.at(x, y) = ROAD[4];
    }
}

void bridge(tile& t, uint32_t seed, bool northsouth)
{
    // Boards run across the way of travel, three pixels wide.
    planks(t, BRIDGEWOOD, !northsouth, 3, seed);
    for (int y = 0; y < TILE; y++)
        for (int x = 0; x < TILE; x++) {
            int across = northsouth ? x : y, along = northsouth ? y : x;
            // The outermost lines are rails, with a post every fifth pixel along.
            if (across == 0 || across == TILE - 1) t.at(x, y) = (along % 5 == 0) ? BRIDGEWOOD[1] : BRIDGEWOOD[0];
        }
}

void ropebridge(tile& t, uint32_t seed)
{
    const Color rope = rgb(0xc8a870), twist = rgb(0x9c7c4c);
    for (int y = 0; y < TILE; y++) {
        int slat = y / 4;         // four to a tile, so that the tiles of a bridge join without a seam
        bool joint = y % 4 == 3;  // where one slat's shadowed edge meets the next: wood, not a gap
        // Each slat takes one of the ramp's third to fifth shades, by its number.
        Color wood = joint ? BRIDGEWOOD[1] : BRIDGEWOOD[2 + randomint(seed, slat, 3)];
        for (int x = 0; x < TILE; x++) {
            Color grain = mixcolor(wood, BRIDGEWOOD[0], random01(seed, x, y) * 0.25f);
            t.at(x, y) = (x == 0 || x == TILE - 1) ? scalecolor(grain, 0.8f) : grain;  // sawn ends
        }
        // Ropes on columns 1 and 14 alternate two colours row by row, a period of 2 that joins
        // across tiles.
        for (int x : {1, TILE - 2}) t.at(x, y) = y % 2 ? twist : rope;
    }
}
