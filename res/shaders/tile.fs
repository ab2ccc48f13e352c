#version 330

// Ground: colours every point by the tile under it, the tile's cell of the tile sheet lit by
// the day colour, and fades the distance into a haze of the day colour so that the far plane
// never shows as an edge. A bank's wall shows the cell of the solid tile above it, running
// down the wall.
//
// Far away a pixel covers many texels, and then many tiles: sampling one texel or one tile
// there would shimmer as the player moves, so the picture turns smoothly into the means of
// ever larger blocks of each cell, read from the sheet's mipmaps, up to the cell's mean
// colour; and every pixel takes the mean of two points of its footprint, which far away lie
// in different tiles.

in vec3 worldPos;
in vec2 surfacePos;  // x east or along a wall, y north or up
in vec2 tilePos;     // a point of the tile whose cell colours the face
in float wall;       // 1 on a wall

uniform sampler2D tilemap;    // one texel per tile, the tile id in red
uniform sampler2D tilesheet;  // square cells, `cols` to a row, with mipmaps
uniform int cols;
uniform vec2 size;            // tiles per edge of the world
uniform vec3 campos;
uniform vec4 fragColor;       // the day colour; its fourth component is not an opacity
uniform int flip;             // set: cells are drawn upside down

out vec4 finalColor;

// The game's own values under its names (src/game/scenes/world/tiles.h); the resource
// tests hold them equal. At the far plane's distance the ground ends on a circle, rather
// than on the square edge of the outer ring.
const float TILEUNITS = 4.0;     // world units per tile edge
const float CENTRETILE = 512.0;  // the tile whose north-west corner is the origin
const float FARPLANE = 1000.0;   // world units from the camera to where the ground ends

// World units from the camera where the haze begins and where it hides the ground, a little
// short of the far plane.
const float HAZESTART = 40.0, HAZEFULL = 950.0;
// Banks between land and liquid are darker than the land.
const float BANKSHADE = 0.7;
// Seen from beneath, the ground is the dark earth it is made of.
const vec3 UNDERSIDE = vec3(0.2, 0.15, 0.1);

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

// Sheet texels per cell edge, the number of cells to a row, and the mipmap level at which
// one texel is one cell. Kept in floats: integer division is slow on software renderers.
float cellsize, columns, meanlevel;
vec2 sheetsize;

vec2 cellorigin(int id)
{
    float row = floor((float(id) + 0.5)/columns);
    return vec2(float(id) - row*columns, row)*cellsize;
}

// The cell's colour at a point of a face, lod levels of the sheet's mipmaps up: its own
// texel at 0, the mean of ever larger square blocks of it above, and its mean colour at
// meanlevel. The blocks of every level up to that one lie inside a cell, and the point is
// kept half a texel inside its cell, so no colour of a neighbouring cell ever blends in.
vec3 cellcolour(int id, vec2 at, float lod)
{
    vec2 within = vec2(fract(at.x/TILEUNITS), 1.0 - fract(at.y/TILEUNITS));  // the cell's top row is north
    if (flip != 0) within.y = 1.0 - within.y;
    vec2 texel = cellorigin(id) + clamp(within*cellsize, 0.5, cellsize - 0.5);
    return textureLod(tilesheet, texel/sheetsize, lod).rgb;
}

void main()
{
    // Derivatives first, while every pixel of the quad is still running.
    vec2 ddx = dFdx(surfacePos), ddy = dFdy(surfacePos);
    float distant = distance(worldPos, campos);
    if (distant > FARPLANE) discard;

    columns = float(max(cols, 1));
    sheetsize = vec2(textureSize(tilesheet, 0));
    cellsize = floor(sheetsize.x/columns);
    meanlevel = log2(max(cellsize, 1.0));

    // The pixel's footprint on the face, sampled at two points along its longer side: where
    // it spans several tiles, their mean. Its length in texels picks the mipmap level. On a
    // wall the face's axes are not the ground's, but the wall's tile lies half a tile off,
    // far beyond the footprint of a pixel near enough to show a wall.
    bool alongx = dot(ddx, ddx) > dot(ddy, ddy);
    vec2 step = 0.25*(alongx ? ddx : ddy);
    float lod = clamp(log2(length(step)*4.0*cellsize/TILEUNITS), 0.0, meanlevel);
    vec3 colour = 0.5*(cellcolour(tileid(tileat(tilePos + step)), surfacePos + step, lod)
                     + cellcolour(tileid(tileat(tilePos - step)), surfacePos - step, lod));

    colour *= mix(1.0, BANKSHADE, wall);
    if (!gl_FrontFacing && wall < 0.5) colour = UNDERSIDE;

    // Thickens quickly at first and settles gently into the full haze, which leaves no edge.
    float depth = clamp((distant - HAZESTART)/(HAZEFULL - HAZESTART), 0.0, 1.0);
    float haze = depth*(2.0 - depth);
    finalColor = vec4(mix(colour*fragColor.rgb, fragColor.rgb, haze), 1.0);
}
