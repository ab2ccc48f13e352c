// game: start-up, the frame step and shutdown, and the frame-wide globals.
//
// Every frame the current scene is updated and drawn into the off-screen target `rndr` at
// the internal resolution (or at window size), which is then stretched over the window
// through the screen shader. Frames are capped at the display's refresh rate; SIGINT,
// SIGTERM and SIGHUP end the game as Left Alt + F4 does.
#pragma once

#include <cstdint>
#include <raylib.h>

// The design space menus and the status bar are laid out in, and the internal render size.
const int DESIGNWIDTH = 360, DESIGNHEIGHT = 240;

extern int16_t renderw, renderh;   // internal render size
extern int scale;                  // the configuration's scale flag as 0 or 1
extern float winwidth, winheight;  // window size, read every frame
extern float prevresx, prevresy;   // window size last seen by the target check
extern float relresx, relresy;     // window size at creation over the render size
extern RenderTexture2D rndr;       // the off-screen target every scene draws into
extern Shader shd;                 // the screen shader
extern Color clra;                 // background colour the target is cleared to
extern int16_t col;                // phase of the background colour cycle
extern bool quit;                  // the player asked to end the game

bool quitrequested();  // by the player or by a signal
int framecap();        // frames a second: the display's refresh rate, or 60 where it reports none

// A point in design units, as the menus hit-test it.
struct designpoint {
    int x, y;
};
// A window position in design units, truncated toward zero. In internal-resolution mode the
// window stands for the render size rather than the design space.
designpoint windowtodesign(int windowx, int windowy);
// Target pixels per design unit: the window's shape at start in internal-resolution mode,
// the window's present size over the design space otherwise.
Vector2 designtotarget();
// The part of the target the view covers: the render size scaled to the target in
// internal-resolution mode, the whole window otherwise.
Rectangle viewarea();

void init();
void render();  // one frame: the three steps below, unless the player quits
void close();
void updateclra();

void updateframe();   // the scene's update, the target's size, a scene switch, the colour
void drawframe();     // the scene into the off-screen target
void presentframe();  // the target over the window
