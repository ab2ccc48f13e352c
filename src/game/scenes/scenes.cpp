// scenes: scene switching, menu items and pages, menu input and drawing, and the option
// pages. See scenes.h.
#include "scenes.h"

#include "../../globals.h"
#include "../../platform.h"
#include "../../term.h"
#include "../game.h"
#include "mainmenu.h"
#include "world/_render.h"

//----------------------------------------------------------------------------------------
// Scene switching
//----------------------------------------------------------------------------------------

scene* current = &world;
// Set by a button action and consumed by switchscene, so the scene changes between updates rather
// than in the middle of one.
bool changescene = false;
// The scene switchscene enters: 0 for the main menu and 1 for the world; any other value leaves
// the request set and the scene unchanged.
int16_t nextscene = 0;
// The page index that the option actions write through, so one set of option pages serves
// whichever scene is current.
int16_t* p = &page;

// Entering a scene always shows the main menu's first page and the world without its menu.
static void enter(scene* next, int16_t* pageindex)
{
    pagem = 0;
    page = -1;
    // From here on, showoptions and the other page actions move the entered scene's page.
    p = pageindex;
    // Cleared here so that one request switches once.
    changescene = false;
    current = next;
}

// Called once per update; it does nothing unless a request is pending.
void switchscene()
{
    if (!changescene) return;
    if (nextscene == 0) enter(&menum, &pagem);
    else if (nextscene == 1) enter(&world, &page);
}

//----------------------------------------------------------------------------------------
// Items and pages
//----------------------------------------------------------------------------------------

menuitem::menuitem(int32_t left, int32_t top, int32_t width, int32_t height, uint8_t id)
    : x(left), y(top), w(width), h(height), ID(id)
{}

// The label is moved in, so the caller's string is taken rather than copied twice.
menutext::menutext(int32_t left, int32_t top, int32_t width, int32_t height, uint8_t id, std::string label)
    : menuitem(left, top, width, height, id), text(std::move(label))
{}

// Hover and down start false and are set by menuinput each update; process runs when the left
// button is released over the button.
menubutton::menubutton(int32_t left, int32_t top, int32_t width, int32_t height, uint8_t id, std::string label,
                       void (*action)())
    : menutext(left, top, width, height, id, std::move(label)), hover(false), down(false), process(action)
{}

// The swatch draws whatever colour value points at, so that colour must outlive the item;
// showstate repoints it at TRUE or FALSE.
menucolor::menucolor(int32_t left, int32_t top, int32_t width, int32_t height, uint8_t id, Color* colour)
    : menuitem(left, top, width, height, id), value(colour)
{}

menupage::menupage(std::vector<menuitem*> entries, uint8_t id) : items(std::move(entries)), ID(id) {}

// Translucent green and red, drawn under toggle buttons to show whether a setting is on.
Color TRUE = {0, 255, 0, 100};
Color FALSE = {255, 0, 0, 100};

//----------------------------------------------------------------------------------------
// Menu input
//----------------------------------------------------------------------------------------

// The button's hit rectangle is its design rectangle scaled by the window's shape at start.
static bool inside(const menuitem& item, int mx, int my)
{
    int left = static_cast<int>(item.x * relresx), width = static_cast<int>(item.w * relresx);
    int top = static_cast<int>(item.y * relresy), height = static_cast<int>(item.h * relresy);
    // Edges are exclusive: at a scale of 1, a button at x 120 and width 110 is hit only for 121 to
    // 229.
    return left < mx && mx < left + width && top < my && my < top + height;
}

void menuinput(std::vector<menupage*>& pages, int16_t& index)
{
    // Kept so that a page change made by an action can be seen below.
    int16_t pagebefore = index;
    designpoint mouse = windowtodesign(GetMouseX(), GetMouseY());

    // An index of -1, the world with its menu closed, or any other out-of-range index takes no
    // input.
    if (index < 0 || static_cast<size_t>(index) >= pages.size()) return;
    for (menuitem* item : pages[index]->items) {
        menubutton* button = dynamic_cast<menubutton*>(item);
        if (!button) continue;
        if (inside(*button, mouse.x, mouse.y)) {
            // The action runs before down is refreshed, so the release that fires it also clears
            // the pressed look.
            if (IsMouseButtonReleased(MOUSE_BUTTON_LEFT)) button->process();
            button->down = IsMouseButtonDown(MOUSE_BUTTON_LEFT);
            // A held button shows as pressed, never as hovered as well.
            button->hover = !button->down;
        } else {
            button->hover = false;
            button->down = false;
        }
        // Buttons after this one keep their states from the last update.
        if (index != pagebefore) return;  // the action opened another page
    }
}

//----------------------------------------------------------------------------------------
// Menu drawing
//----------------------------------------------------------------------------------------

// How one of the two menus shows its items.
struct menulook {
    float sx, sy;     // design units to target pixels
    Color button[3];  // button rectangle when idle, hovered, pressed
    Color label[3];   // button label when idle, hovered, pressed
    // Gives the label's top-left corner from the item's rectangle in target pixels and the label's
    // length in characters.
    Vector2 (*place)(const menulook&, int left, int top, int width, int height, size_t length);
    float fontsize, spacing;
};

// Indexes the button and label colour arrays of a look.
enum { IDLE, HOVERED, PRESSED };
static const Color OTHERITEM = {50, 50, 0, 100};
static const Color PRESSEDBUTTON = {180, 150, 150, 100};
const Color MAINLABELIDLE = {255, 150, 0, 255}, MAINLABELHOVERED = {255, 150, 100, 255}, MAINLABELPRESSED = WHITE;

// The main menu's labels are bigger on its first page; each character is taken to be as
// wide as the font size, so the centring is approximate.
static int mainsize() { return pagem == 0 ? 24 : 17; }

// k is the label height the centring assumes. For "classic" at a scale of 1 on the first page: x =
// 120 + 55 - 7 * 24 / 2 = 91 and y = 100 + 20 - 12 = 108.
static Vector2 mainlabel(const menulook& look, int left, int top, int width, int height, size_t length)
{
    int k = pagem == 0 ? 24 : 15;
    return {left + width / 2 - length * look.sx * mainsize() / 2, top + height / 2 - k * look.sy / 2};
}

static Vector2 worldlabel(const menulook& look, int left, int top, int width, int height, size_t length)
{
    // Each character is taken to be 17 units wide and the label 15 high; "back" at a scale of 1
    // starts 34 pixels left of the centre.
    return {left + width / 2 - 8.5f * look.sx * length, top + height / 2 - 7.5f * look.sy};
}

static void drawlabel(const menulook& look, const menutext& item, Rectangle r, Color tint)
{
    int left = static_cast<int>(r.x), top = static_cast<int>(r.y);
    int width = static_cast<int>(r.width), height = static_cast<int>(r.height);
    Vector2 position = look.place(look, left, top, width, height, item.text.size());
    // Both echo lines run for every label drawn, on every frame.
    echo("textPos %f %f", position.x, position.y);
    echo("x %i y %i w %i h %i", left, top, width, height);
    DrawTextEx(menufont, item.text.c_str(), position, look.fontsize, look.spacing, tint);
}

static void drawpage(const menulook& look, const menupage& shown)
{
    for (const menuitem* item : shown.items) {
        int left = static_cast<int>(item->x * look.sx), width = static_cast<int>(item->w * look.sx);
        int top = static_cast<int>(item->y * look.sy), height = static_cast<int>(item->h * look.sy);
        Rectangle r = {static_cast<float>(left), static_cast<float>(top), static_cast<float>(width),
                       static_cast<float>(height)};
        // A menubutton is also a menutext, so it must be tested first or it would be drawn as
        // plain text.
        if (const menubutton* button = dynamic_cast<const menubutton*>(item)) {
            int state = button->down ? PRESSED : button->hover ? HOVERED : IDLE;
            DrawRectangle(left, top, width, height, look.button[state]);
            // Items are drawn in list order, so a button drawn after a swatch with the same
            // rectangle lies over it.
            drawlabel(look, *button, r, look.label[state]);
        } else if (const menutext* text = dynamic_cast<const menutext*>(item)) {
            drawlabel(look, *text, r, WHITE);
        } else if (const menucolor* swatch = dynamic_cast<const menucolor*>(item)) {
            DrawRectangle(left, top, width, height, *swatch->value);
        } else {
            DrawRectangle(left, top, width, height, OTHERITEM);
        }
    }
}

// A look with nothing set but its scale.
static menulook scaledlook()
{
    // Zeroed, so a caller must set place before drawpage; drawlabel calls it unconditionally.
    menulook look = {};
    Vector2 perunit = targetpixelsperunit();
    look.sx = perunit.x;
    look.sy = perunit.y;
    return look;
}

void rendermenum()
{
    menulook look = scaledlook();
    // The source is skybg's width and height, which covers the shown frame in the texture,
    // stretched over the whole target.
    Rectangle source = {0, 0, static_cast<float>(skybg.width), static_cast<float>(skybg.height)};
    Rectangle area = {0, 0, look.sx * renderw, look.sy * renderh};
    DrawTexturePro(skytx, source, area, {0, 0}, 0, WHITE);

    // In the main menu a button's rectangle shows only while it is pressed.
    look.button[IDLE] = {50, 50, 0, 0};
    look.button[HOVERED] = {100, 100, 0, 0};
    look.button[PRESSED] = PRESSEDBUTTON;
    look.label[IDLE] = MAINLABELIDLE;
    look.label[HOVERED] = MAINLABELHOVERED;
    look.label[PRESSED] = MAINLABELPRESSED;
    look.place = mainlabel;
    // The font size follows mainsize, so it changes with the page just as the centring does.
    look.fontsize = look.sx * mainsize();
    look.spacing = 3 * look.sx;
    if (pagem >= 0 && static_cast<size_t>(pagem) < memum.size()) drawpage(look, *memum[pagem]);
}

// The pause menu lies over the world on a translucent blue layer; its labels are always
// white and of one size, and the rectangles show the state.
void rendermenu()
{
    // -1 is the closed pause menu; nothing is drawn then, not even the layer.
    if (page == -1) return;
    menulook look = scaledlook();
    static const Color LAYER = {0, 60, 180, 100};
    Rectangle area = viewarea();
    DrawRectangle(0, 0, static_cast<int>(area.width), static_cast<int>(area.height), LAYER);
    look.button[IDLE] = {50, 50, 0, 100};
    look.button[HOVERED] = {100, 100, 0, 100};
    look.button[PRESSED] = PRESSEDBUTTON;
    look.label[IDLE] = look.label[HOVERED] = look.label[PRESSED] = WHITE;
    look.place = worldlabel;
    look.fontsize = 17 * look.sx;
    look.spacing = 2 * look.sy;
    // menu holds the world's pages, as memum holds the main menu's.
    if (page >= 0 && static_cast<size_t>(page) < menu.size()) drawpage(look, *menu[page]);
}

//----------------------------------------------------------------------------------------
// Option pages
//----------------------------------------------------------------------------------------

bool vsync = true;

// The action of buttons that do nothing yet.
void nothing() {}
// Index 1 is the options page, as placed in memum; the other show actions likewise match memum's
// order.
void showoptions() { *p = 1; }
static void showfirstpage() { *p = 0; }
static void showgraphics() { *p = 2; }
static void showsound() { *p = 3; }
static void showcontrols() { *p = 4; }

// The toggles' swatches, by their place in the graphics page.
static void showstate(size_t swatch, bool on)
{
    // The static_cast needs items 0, 2 and 4 of graphics to be menucolor swatches, so reordering
    // that page breaks the toggles.
    static_cast<menucolor*>(graphics.items[swatch])->value = on ? &TRUE : &FALSE;
}

static void toggleinternalres()
{
    cfg.internalres = !cfg.internalres;
    showstate(0, cfg.internalres);
    settingschanged();
}

static void togglevsync()
{
    // While vsync reads true the target becomes 100000 frames a second, otherwise framecap(); the
    // flag flips only after that.
    SetTargetFPS(vsync ? 100000 : framecap());
    vsync = !vsync;
    showstate(2, vsync);
}

static void togglefullscreen()
{
    ToggleFullscreen();
    // The swatch shows the window's actual state after the toggle, not a kept flag.
    showstate(4, IsWindowFullscreen());
}

static menubutton graphicsbutton(0, 40, 360, 20, 1, "graphics", showgraphics);
static menubutton soundbutton(0, 70, 360, 20, 2, "sound", showsound);
static menubutton controlsbutton(0, 100, 360, 20, 1, "controls", showcontrols);
static menubutton optionsback(0, 180, 360, 20, 2, "back", showfirstpage);
// Its place in memum must be 1 for showoptions to open it.
menupage options({&graphicsbutton, &soundbutton, &controlsbutton, &optionsback}, 1);

// The initial swatch colours are set here and not read from cfg or the window.
static menucolor internalresstate(0, 0, 360, 20, 0, &TRUE);
static menubutton internalresbutton(0, 0, 360, 20, 1, "internal res", toggleinternalres);
static menucolor vsyncstate(0, 20, 360, 20, 0, &TRUE);
static menubutton vsyncbutton(0, 20, 360, 20, 1, "vsync", togglevsync);
static menucolor fullscreenstate(0, 40, 360, 20, 0, &FALSE);
static menubutton fullscreenbutton(0, 40, 360, 20, 1, "fullscreen", togglefullscreen);
static menutext reslabel(0, 70, 140, 20, 2, "res");
static menubutton smallerres(100, 70, 16, 20, 3, "<", nothing);
// The shown resolution is fixed text; the arrows beside it run nothing.
static menutext resvalue(120, 70, 180, 20, 4, "360x240");
static menubutton largerres(310, 70, 16, 20, 4, ">", nothing);
static menubutton graphicsback(0, 100, 360, 20, 1, "back", showoptions);
// The order here fixes the swatch indices showstate uses.
menupage graphics({&internalresstate, &internalresbutton, &vsyncstate, &vsyncbutton, &fullscreenstate,
                   &fullscreenbutton, &reslabel, &smallerres, &resvalue, &largerres, &graphicsback},
                  2);

// Music and sfx have no actions yet.
static menubutton musicbutton(0, 40, 360, 20, 1, "music", nothing);
static menubutton sfxbutton(0, 70, 360, 20, 2, "sfx", nothing);
static menubutton soundback(0, 100, 360, 20, 1, "back", showoptions);
menupage sound({&musicbutton, &sfxbutton, &soundback}, 3);

// The controls page holds only its back button.
static menubutton controlsback(0, 40, 360, 20, 1, "back", showoptions);
menupage controls({&controlsback}, 4);
