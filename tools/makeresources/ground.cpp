// Ground model: the tile grid written as "world.obj".
//
// The ground is three square rings around the player, drawn through the tile shader,
// which moves them with the camera in steps of whole tiles and colours every point by the
// tile under it. Vertex positions are relative to the corner of the camera's tile: local
// (0, 0) to (4, 4) is the camera's own tile, x grows east and z north, and the surface lies
// at the height of solid ground, just under the feet of a standing player.
//
//   mesh 0, "near": every tile within NEARREACH tiles of the camera's, each a square of its
//     own, and between neighbouring squares an upright wall, flat until the shader sinks a
//     liquid tile's square below the ground: then the walls around it are its banks;
//   mesh 1, "middle": a flat ring of eight quads from the near ring out to MIDDLEREACH;
//   mesh 2, "far": the same from the middle ring out past the far plane.
// Each ring overlaps the one inside it by a tile where both are flat, so no crack can open
// between them. Only the near ring has a vertex per tile: the shader looks tiles up per
// point, so a flat ring needs no more than enough triangles to cover it, and large ones
// cost a software renderer far less than many thin ones.
//
// Texture coordinates carry what the shader needs to know of a vertex:
//   u: the share of a liquid's depth it sinks by: 1 near the camera, fading to 0 a tile
//      inside the near ring's edge, 0 in the outer rings;
//   v: its tile and its face, as TILEEAST + TILENORTH + a face kind: the vertex belongs to
//      the tile on its east side when TILEEAST is in (else west), on its north side when
//      TILENORTH is in (else south); the kind says whether it lies on a square, on a wall
//      running north to south, or on one running east to west.
#include "ground.h"

#include "game/scenes/world/tiles.h"
#include "pixelart.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr double GROUNDHEIGHT = 1;  // the feet of a player standing on ground are at 1.01
constexpr int NEARREACH = 13;       // tiles either side of the camera's tile in mesh 0
constexpr int SINKFULL = 8;         // tiles from the camera's within which liquids sink fully
// The sinking has faded out a tile inside the near ring's edge: the flat middle ring begins
// there, and overlaps the near ring's last tile.
constexpr int SINKNONE = NEARREACH - 1;
constexpr int MIDDLEREACH = 64;  // tiles
// The far ring reaches past the far plane from anywhere in the camera's tile, and from the
// third-person camera a few units behind it.
constexpr int FARREACH = 272;  // tiles

struct vertex {
    double x, z, sink;
    int code;
};

struct mesh {
    const char* name;
    std::vector<vertex> vertices;
    std::vector<int> triangles;  // three vertex indices each
};

// Tiles from the camera's tile to a local coordinate along one axis (0 inside it).
double tilesout(double local)
{
    if (local < 0) return -local / TILEUNITS;
    return std::max(0.0, local / TILEUNITS - 1);
}

double sinkat(double x, double z)
{
    double out = std::max(tilesout(x), tilesout(z));
    return std::clamp((SINKNONE - out) / (SINKNONE - SINKFULL), 0.0, 1.0);
}

// Local coordinate of the west (or south) edge of tile t, counted from the camera's tile.
double edge(int t) { return t * TILEUNITS; }

// Adds a quad of four vertices, given south-west, south-east, north-west, north-east for a
// square; both triangles turn counter-clockwise about the upward normal, so squares face up
// and the shader knows the ground seen from beneath by its back faces.
void addquad(mesh& m, const vertex& southwest, const vertex& southeast, const vertex& northwest,
             const vertex& northeast)
{
    int first = (int)m.vertices.size();
    m.vertices.insert(m.vertices.end(), {southwest, southeast, northwest, northeast});
    int sw = first, se = first + 1, nw = first + 2, ne = first + 3;
    m.triangles.insert(m.triangles.end(), {sw, ne, se, sw, nw, ne});
}

vertex corner(double x, double z, int code) { return {x, z, sinkat(x, z), code}; }

// Tile (i, j) of the near ring, i counted east and j north from the camera's tile: its square,
// and the walls on its east and north edges where the tile beyond is in the ring too and a
// liquid may sink at one end of the wall at least.
void addtile(mesh& m, int i, int j)
{
    double west = edge(i), east = edge(i + 1), south = edge(j), north = edge(j + 1);
    addquad(m, corner(west, south, SQUARE + TILEEAST + TILENORTH), corner(east, south, SQUARE + TILENORTH),
            corner(west, north, SQUARE + TILEEAST), corner(east, north, SQUARE));
    bool northeastsinks = sinkat(east, north) > 0;
    if (i < NEARREACH && (northeastsinks || sinkat(east, south) > 0)) {
        // West side: this tile's; east side: the next tile's. Seen from the east, as a square is from above.
        addquad(m, corner(east, south, WALLNORTHSOUTH + TILENORTH),
                corner(east, south, WALLNORTHSOUTH + TILEEAST + TILENORTH), corner(east, north, WALLNORTHSOUTH),
                corner(east, north, WALLNORTHSOUTH + TILEEAST));
    }
    if (j < NEARREACH && (northeastsinks || sinkat(west, north) > 0)) {
        addquad(m, corner(west, north, WALLEASTWEST + TILEEAST), corner(east, north, WALLEASTWEST),
                corner(west, north, WALLEASTWEST + TILEEAST + TILENORTH),
                corner(east, north, WALLEASTWEST + TILENORTH));
    }
}

mesh nearring()
{
    mesh m{"near", {}, {}};
    for (int j = -NEARREACH; j <= NEARREACH; j++)
        for (int i = -NEARREACH; i <= NEARREACH; i++) addtile(m, i, j);
    return m;
}

// A flat square ring of eight quads between the squares of `hole` and `reach` tiles around the
// camera's tile.
mesh flatring(const char* name, int hole, int reach)
{
    mesh m{name, {}, {}};
    const double coords[] = {edge(-reach), edge(-hole), edge(hole + 1), edge(reach + 1)};
    for (int j = 0; j < 3; j++)
        for (int i = 0; i < 3; i++) {
            if (i == 1 && j == 1) continue;
            double west = coords[i], east = coords[i + 1], south = coords[j], north = coords[j + 1];
            addquad(m, {west, south, 0, SQUARE}, {east, south, 0, SQUARE}, {west, north, 0, SQUARE},
                    {east, north, 0, SQUARE});
        }
    return m;
}

void writemesh(FILE* file, const mesh& m, int& firstindex)
{
    std::fprintf(file, "o %s\n", m.name);
    for (const vertex& v : m.vertices) std::fprintf(file, "v %g %g %g\n", v.x, GROUNDHEIGHT, v.z);
    // raylib's OBJ reader turns v into 1 - v: the mesh it loads holds the code itself.
    for (const vertex& v : m.vertices) std::fprintf(file, "vt %g %d\n", v.sink, 1 - v.code);
    for (size_t i = 0; i < m.triangles.size(); i += 3) {
        int a = firstindex + m.triangles[i], b = firstindex + m.triangles[i + 1], c = firstindex + m.triangles[i + 2];
        std::fprintf(file, "f %d/%d %d/%d %d/%d\n", a, a, b, b, c, c);
    }
    firstindex += (int)m.vertices.size();
}

}  // namespace

void writegroundmodel(const std::string& resdir)
{
    const mesh meshes[] = {
        nearring(),
        flatring("middle", SINKNONE, MIDDLEREACH),
        flatring("far", MIDDLEREACH - 1, FARREACH),
    };
    std::string path = resdir + "/models/world.obj";
    FILE* file = std::fopen(path.c_str(), "w");
    if (!file) fail("cannot write " + path);
    std::fprintf(file, "# vellmoran ground: three rings around the camera's tile, moved by the tile shader\n");
    int firstindex = 1;  // OBJ indices count from 1 across the whole file
    for (const mesh& m : meshes) writemesh(file, m, firstindex);
    if (std::fclose(file) != 0) fail("cannot write " + path);
}
