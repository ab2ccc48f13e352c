// world: the world scene's lifecycle and the world-wide objects. See world.h.
#include "world.h"

#include "../../../globals.h"
#include "../../../platform.h"
#include "../../../term.h"
#include "../../io.h"
#include "../../loadcheck.h"
#include "../../shader.h"
#include "_render.h"
#include "_texturegen.h"
#include "_update.h"
#include "tiles.h"

#include <algorithm>
#include <cstring>
#include <rlgl.h>
#include <string>
#include <vector>

Model worldmodel;
Image tilemaptx;
Material tilemat;
Texture2D tilesheet;
float daycol[4] = {0.8f, 0.8f, 0.8f, 0.8f};
char daytime = 2;
float hourcycle = 0;
float worldSizeV[2];
int tilemaploc, sheetloc, modelloc, sizeloc, fragcolorloc, camloc, colsloc, fliploc;
int timeloc, healthloc, staminaloc, manaloc, energyloc, fatigueloc, radioloc, xploc;
Matrix model = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
Material basicmat;
Texture2D tilemapp;
Image sheet;
Image skybox;
Texture skytexture;
Texture playercursor;
Texture toolbar;
bool toolbaropaque;
Shader toolbarshader;
Font debugfont;
Font menufont;
Camera3D* cameras[2];

// The pause menu's first page. The menu does not stop the world: it goes on moving while
// the page is open.
static void closemenu() { page = -1; }
static void leavetomainmenu()
{
    changescene = true;
    nextscene = 0;
}

static menubutton returnbutton(0, 20, 360, 20, 0, "return", closemenu);
static menubutton savebutton(0, 60, 360, 20, 1, "save", nothing);
static menubutton loadbutton(0, 90, 360, 20, 2, "load", nothing);
static menubutton optionsbutton(0, 140, 360, 20, 1, "options", showoptions);
static menubutton exitbutton(0, 180, 360, 20, 2, "exit", leavetomainmenu);
static menupage pausepage({&returnbutton, &savebutton, &loadbutton, &optionsbutton, &exitbutton}, 0);

std::vector<menupage*> menu = {&pausepage, &options, &graphics, &sound, &controls};

static const unsigned char UNBUILT = 255;  // what the grid image holds until the grid is built
static const float NEARPLANE = 0.2f;
static const double THIRDPERSONZOOM = 0.6666666666666666;  // third person sees 2/3 of the field of view
static const Vector3 FIRSTPERSONSTART = {0, 1.3f, 0};
static const Vector3 THIRDPERSONSTART = {0, 2, 0};
static const Vector3 STARTTARGET = {8, 0, 8};
static const char TILESHEET[] = "res/images/tilesheet.png";
static const char PALETTESHEET[] = "res/images/tilesheetl4.png";  // its first 256 pixels colour tilemap.bmp
static const char TILEMAPPICTURE[] = "tilemap.bmp";
static const char TILESHADERVS[] = "res/shaders/tile.vs";
static const char TILESHADERFS[] = "res/shaders/tile.fs";
static const char GROUNDMODEL[] = "res/models/world.obj";
static const char STATUSBAR[] = "res/images/menubar.png";

// An image of size x size bytes of UNBUILT, described as RGBA a quarter as wide: four tiles
// to a pixel, the layout the painted map may come in too.
static Image blankgrid(int size)
{
    Image image = {};
    image.data = MemAlloc(static_cast<unsigned>(size * size));
    memset(image.data, UNBUILT, static_cast<size_t>(size) * size);
    image.width = size / 4;
    image.height = size;
    image.mipmaps = 1;
    image.format = PIXELFORMAT_UNCOMPRESSED_R8G8B8A8;
    return image;
}

map::map()
{
    size = WORLDSIDE;
    tiles = new uint8_t[static_cast<size_t>(size) * size];
    tilemaptx = blankgrid(size);
    mustupdate = true;
    data[0] = data[1] = data[2] = 0;
    stats.health = stats.stamina = stats.mana = stats.energy = stats.fatigue = stats.radioactivity = stats.xp = 1.0f;
}

// Only main memory: the graphics context is gone by the time the program ends.
map::~map()
{
    UnloadImage(sheet);
    UnloadImage(skybox);
    UnloadImage(tilemaptx);
    delete[] tiles;
}

// A uniform's name in its shader, and the global that keeps its location.
struct uniformlocation {
    int* location;
    const char* name;
};

static void locateuniforms(Shader shader, std::initializer_list<uniformlocation> uniforms)
{
    for (const uniformlocation& uniform : uniforms) *uniform.location = GetShaderLocation(shader, uniform.name);
}

// Looked up again whenever the shader is replaced.
static void locatetileuniforms()
{
    locateuniforms(tilemat.shader, {{&tilemaploc, "tilemap"},
                                    {&sheetloc, "tilesheet"},
                                    {&modelloc, "modelmat"},
                                    {&sizeloc, "size"},
                                    {&fragcolorloc, "fragColor"},
                                    {&camloc, "campos"},
                                    {&colsloc, "cols"},
                                    {&fliploc, "flip"}});
}

void loadtileshader()
{
    UnloadShader(tilemat.shader);
    tilemat.shader = loadshader(TILESHADERVS, TILESHADERFS);
    locatetileuniforms();
}

void loadsheet(const char* file)
{
    UnloadTexture(tilesheet);
    UnloadImage(sheet);
    tilesheet = loadcheckedtexture(file);
    sheet = LoadImageFromTexture(tilesheet);
    sheetfile = file;
    sheetreplaced();
}

static void locatetoolbaruniforms()
{
    locateuniforms(toolbarshader, {{&timeloc, "time"},
                                   {&healthloc, "health"},
                                   {&staminaloc, "stamina"},
                                   {&manaloc, "mana"},
                                   {&energyloc, "energy"},
                                   {&fatigueloc, "fatigue"},
                                   {&radioloc, "radioactivity"},
                                   {&xploc, "xp"}});
}

// The ground is drawn from the model's first three meshes; a model with fewer draws those
// it has. One that raylib could not read at all has none, and raylib has said why.
static Model loadgroundmodel()
{
    Model ground = loadcheckedmodel(GROUNDMODEL);
    if (ground.meshCount > 0 && ground.meshCount < GROUNDMESHES)
        warning("%s has %d of the ground's %d meshes: only %s drawn", GROUNDMODEL, ground.meshCount, GROUNDMESHES,
                ground.meshCount == 1 ? "that one is" : "those are");
    return ground;
}

static bool everypixelopaque(const Image& image)
{
    Color* colours = LoadImageColors(image);
    bool opaque = colours != nullptr;
    for (int i = 0; opaque && i < image.width * image.height; i++) opaque = colours[i].a == 255;
    UnloadImageColors(colours);
    return opaque;
}

// The status bar, and whether it hides what lies behind it: only then is the world not
// drawn there.
static Texture loadstatusbar(bool& opaque)
{
    Image image = loadcheckedimage(STATUSBAR);
    opaque = image.data && everypixelopaque(image);
    Texture texture = {};
    if (image.data) texture = LoadTextureFromImage(image);
    UnloadImage(image);
    return texture;
}

static Camera3D perspective(Vector3 position, float fovy)
{
    return {position, STARTTARGET, {0, 1, 0}, fovy, CAMERA_PERSPECTIVE};
}

void map::init()
{
    player.init();
    worldSizeV[0] = worldSizeV[1] = size;
    camera = perspective(FIRSTPERSONSTART, cfg.fov);
    third = perspective(THIRDPERSONSTART, static_cast<float>(cfg.fov * THIRDPERSONZOOM));
    skycolor = WHITE;
    skybox = loadcheckedimage("res/images/sky.png");
    cameras[0] = &camera;
    cameras[1] = &third;
    tilemapp = LoadTextureFromImage(tilemaptx);
    tilemat = LoadMaterialDefault();
    toolbarshader = loadshader("res/shaders/toolbar.vs", "res/shaders/toolbar.fs");
    playercursor = loadcheckedtexture("res/images/playercursor.png");
    debugfont = loadcheckedfont("res/fonts/kipsynth.ttf");
    toolbar = loadstatusbar(toolbaropaque);
    rlSetClipPlanes(NEARPLANE, FARPLANE);
    tilesheet = loadcheckedtexture(TILESHEET);
    sheetfile = TILESHEET;
    loadtileshader();
    locatetoolbaruniforms();
    worldmodel = loadgroundmodel();
    echo("meshcount %i", worldmodel.meshCount);
    echo("materialcount %i", worldmodel.materialCount);
    basicmat = LoadMaterialDefault();
    setupterrainnoise(world);
    sheet = LoadImageFromTexture(tilesheet);
    sheetreplaced();
    skytexture = LoadTextureFromImage(skybox);
    updatetextures();
}

// The colours of tilemap.bmp: pixel t of the l4 sheet colours tile id t. A sheet that is
// missing, not RGBA or smaller than 256 pixels still gives a palette, black where it has no
// pixel, and one warning line.
static std::vector<Color> tilepalette(Image& image)
{
    std::vector<Color> palette(TILEKINDS, BLACK);
    std::string problem;
    if (image.data && image.format != PIXELFORMAT_UNCOMPRESSED_R8G8B8A8) {
        ImageFormat(&image, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
        problem = "is not 8-bit RGBA and was converted";
    }
    if (!image.data || image.format != PIXELFORMAT_UNCOMPRESSED_R8G8B8A8) {
        warning("%s cannot be read: %s is black", PALETTESHEET, TILEMAPPICTURE);
        return palette;
    }
    int pixels = image.width * image.height;
    if (pixels < TILEKINDS) {
        if (!problem.empty()) problem += ", and ";
        problem += TextFormat("has %d pixels: tiles from id %d on are black in %s", pixels, pixels, TILEMAPPICTURE);
    }
    if (!problem.empty()) warning("%s %s", PALETTESHEET, problem.c_str());
    memcpy(palette.data(), image.data, sizeof(Color) * std::min(pixels, TILEKINDS));
    return palette;
}

static void releasegpu()
{
    UnloadModel(worldmodel);
    UnloadTexture(tilesheet);
    UnloadTexture(tilemapp);
    UnloadTexture(skytexture);
    UnloadTexture(playercursor);
    UnloadTexture(toolbar);
    UnloadMaterial(basicmat);
    UnloadMaterial(tilemat);
    UnloadShader(toolbarshader);
    UnloadFont(debugfont);
    UnloadFont(menufont);  // loaded by the game's start-up; this is the last release before the window closes
    UnloadTexture(singletex);
}

// Saves the grid as tilemap.bmp in the colours of the l4 sheet, then lets go of the GPU.
void map::close()
{
    size_t count = static_cast<size_t>(size) * size;
    std::vector<unsigned char> picture(count * 3);
    loadsheet(PALETTESHEET);
    std::vector<Color> palette = tilepalette(sheet);
    const uint8_t* grid = static_cast<const uint8_t*>(tilemaptx.data);
    for (size_t k = 0; k < count; k++) {
        const Color& colour = palette[grid[k]];
        picture[k * 3] = colour.r;
        picture[k * 3 + 1] = colour.g;
        picture[k * 3 + 2] = colour.b;
    }
    savebmp(userfile(TILEMAPPICTURE).c_str(), picture.data(), size, size);
    releasegpu();
}
