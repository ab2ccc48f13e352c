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

// The game's own values under its names (src/game/scenes/world/tiles.h); the resource
// tests hold them equal.
const float TILEUNITS = 4.0;     // world units per tile edge
const float CENTRETILE = 512.0;  // the tile whose north-west corner is the origin
const int FIRSTLIQUID = 251;
// The code of a vertex (the ground model carries it): its tile lies east of it with
// TILEEAST, north of it with TILENORTH; its face is the top, or a wall along one axis.
const int TILEEAST = 1, TILENORTH = 2, WALLNORTHSOUTH = 4, WALLEASTWEST = 8;

const float LIQUIDDEPTH = 1.0;  // how far liquids lie below solid ground
// A vertex lies on its tile's edge; probing this far into the tile finds it.
const float PROBE = 0.01;

// Column grows with x, row toward -z.
ivec2 tileat(vec2 xz)
{
    return ivec2(CENTRETILE + floor(xz.x/TILEUNITS), CENTRETILE - 1.0 - floor(xz.y/TILEUNITS));
}

// Beyond the world's edge the edge tiles go on.
int tileid(ivec2 t)
{
    ivec2 last = min(ivec2(size), textureSize(tilemap, 0)) - 1;
    return int(texelFetch(tilemap, clamp(t, ivec2(0), last), 0).r*255.0 + 0.5);
}

void main()
{
    vec2 anchor = floor(campos.xz/TILEUNITS)*TILEUNITS;
    vec4 world = modelmat*vec4(vertexPosition + vec3(anchor.x, 0.0, anchor.y), 1.0);

    int code = int(vertexTexCoord.y + 0.5);
    vec2 intotile = vec2((code & TILEEAST) != 0 ? 1.0 : -1.0, (code & TILENORTH) != 0 ? 1.0 : -1.0);
    // Only the near ring sinks; the flat rings look nothing up.
    bool liquid = vertexTexCoord.x > 0.0 && tileid(tileat(world.xz + PROBE*intotile)) >= FIRSTLIQUID;
    if (liquid) world.y -= LIQUIDDEPTH*vertexTexCoord.x;

    surfacePos = world.xz;
    tilePos = world.xz;
    wall = 0.0;
    if (code >= WALLNORTHSOUTH)
    {
        // A wall that shows is a bank: liquid on one side, and the side shown is the solid
        // tile's, however far either side has sunk. Half a tile into it, the point is its.
        bool northsouth = code < WALLEASTWEST;
        vec2 across = northsouth ? vec2(intotile.x, 0.0) : vec2(0.0, intotile.y);
        tilePos += (liquid ? -across : across)*TILEUNITS*0.5;
        // Down the wall runs the cell's middle, its own picture rather than its border.
        surfacePos = vec2(northsouth ? world.z : world.x, world.y + 0.5*TILEUNITS);
        wall = 1.0;
    }

    worldPos = world.xyz;
    gl_Position = mvp*world;
}
