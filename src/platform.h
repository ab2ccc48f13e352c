// platform: what differs between the systems the game runs on, behind one header.
//
// The game's code calls these and nothing system-specific; each system has one source
// file that implements them (platform_posix.cpp for Linux, platform_web.cpp for the
// browser). Whatever a new system needs goes here, not into #ifdefs across the game.
#pragma once

#include <cstdint>

// Turns SIGINT, SIGTERM and SIGHUP (or the system's equivalents) into quit requests: the
// first one asks the game to quit as Left Alt + F4 does, a second ends it at once.
void catchquitsignals();
// Whether such a signal has arrived.
bool quitsignalled();

// Calls eachframe() once for every frame shown until it returns false, then atend(). A desktop
// loops; a browser hands the page its frames one at a time, and the call may return before
// the first one.
void runframes(bool (*eachframe)(), void (*atend)());

// Whether runframes hands out one frame per display refresh by itself, as a browser does.
extern const bool SYSTEMPACESFRAMES;

// A counter that only climbs, for timing stretches of work in the log: the processor's
// time-stamp counter where there is one, nanoseconds elsewhere.
uint64_t cyclecount();

// The first line of every shader the game loads: the GLSL version this system's OpenGL
// takes, with the default precision where the language asks for one.
extern const char SHADERVERSION[];

// The key that reloads the tile shader and the painted map: F11, unless the system keeps
// F11 for itself.
extern const int RELOADKEY;

// A setting was changed by the player. Where the game may be ended without a chance to save
// (a browser tab), the settings are saved at once; elsewhere when the game ends.
void settingschanged();
