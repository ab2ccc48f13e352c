#version 330

// Ground: carries the ground rings along with the camera a whole tile at a time, so the
// surface never swims under the player, and sinks liquid tiles below solid ground so that
// a wading player stands in them. Each vertex of the near ring belongs to one tile, which
// it looks up once; between two tiles an upright wall stands flat until one of them sinks,
// and then shows the side of the other, solid one.

in vec3 vertexPosition;
in vec2 vertexTexCoord;  // x: the share of a liquid's depth this vertex sinks by; y: its code

uniform mat4 mvp;
uniform mat4 modelmat;
uniform vec3 campos;
uniform sampler2D tilemap;  // one texel per tile, the tile id in red
uniform vec2 size;          // tiles per edge of the world

out vec3 worldPos;
out vec2 surfacePos;  // where on its face the point lies, in world units: x east or along a wall, y north or up
out vec2 tilePos;     // a point of the tile whose cell colours the face
out float wall;       // 1 on a wall, 0 on the ground's top

const float TILE = 4.0;           // world units per tile edge
const float CENTRE_TILE = 512.0;  // the tile whose north-west corner is the origin
const int FIRST_LIQUID = 251;
const float LIQUID_DEPTH = 1.0;   // how far liquids lie below solid ground
// The code of a vertex (tools/genres/ground.cpp writes it): its tile lies east of it with
// TILE_EAST, north of it with TILE_NORTH; its face is the top, or a wall along one axis.
const int TILE_EAST = 1, TILE_NORTH = 2, WALL_NORTH_SOUTH = 4, WALL_EAST_WEST = 8;
// A vertex lies on its tile's edge; probing this far into the tile finds it.
const float PROBE = 0.01;

// Column grows with x, row toward -z.
ivec2 tileat(vec2 xz)
{
    return ivec2(CENTRE_TILE + floor(xz.x/TILE), CENTRE_TILE - 1.0 - floor(xz.y/TILE));
}

// Beyond the world's edge the edge tiles go on.
int tileid(ivec2 t)
{
    ivec2 last = min(ivec2(size), textureSize(tilemap, 0)) - 1;
    return int(texelFetch(tilemap, clamp(t, ivec2(0), last), 0).r*255.0 + 0.5);
}

void main()
{
    vec2 anchor = floor(campos.xz/TILE)*TILE;
    vec4 world = modelmat*vec4(vertexPosition + vec3(anchor.x, 0.0, anchor.y), 1.0);

    int code = int(vertexTexCoord.y + 0.5);
    vec2 intotile = vec2((code & TILE_EAST) != 0 ? 1.0 : -1.0, (code & TILE_NORTH) != 0 ? 1.0 : -1.0);
    // Only the near ring sinks; the flat rings look nothing up.
    bool liquid = vertexTexCoord.x > 0.0 && tileid(tileat(world.xz + PROBE*intotile)) >= FIRST_LIQUID;
    if (liquid) world.y -= LIQUID_DEPTH*vertexTexCoord.x;

    surfacePos = world.xz;
    tilePos = world.xz;
    wall = 0.0;
    if (code >= WALL_NORTH_SOUTH)
    {
        // A wall that shows is a bank: liquid on one side, and the side shown is the solid
        // tile's, however far either side has sunk. Half a tile into it, the point is its.
        bool northsouth = code < WALL_EAST_WEST;
        vec2 across = northsouth ? vec2(intotile.x, 0.0) : vec2(0.0, intotile.y);
        tilePos += (liquid ? -across : across)*TILE*0.5;
        // Down the wall runs the cell's middle, its own picture rather than its border.
        surfacePos = vec2(northsouth ? world.z : world.x, world.y + 0.5*TILE);
        wall = 1.0;
    }

    worldPos = world.xyz;
    gl_Position = mvp*world;
}
