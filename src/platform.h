// platform: what differs between the systems the game runs on, behind one header.
//
// The game's code calls these and nothing system-specific; each system has one source
// file that implements them (platform_posix.cpp for Linux, platform_windows.cpp for
// Windows). Whatever a new system needs goes here, not into #ifdefs across the game.
#pragma once

#include <string>

// Turns SIGINT, SIGTERM and SIGHUP (or the system's equivalents) into quit requests: the
// first one asks the game to quit as Left Alt + F4 does, a second ends it at once.
void catchquitsignals();
// Whether such a signal has arrived.
bool quitsignalled();

// Where the game writes its file `name` (save.cfg, tilemap.bmp): the name itself, in the
// working directory, unless the system keeps such files in a folder of the player's own.
std::string userfile(const char* name);
// Makes what was written to fd reach the disk before the file is put in place.
bool syncfile(int fd);
// Gives a file the game just made the permissions a file it creates gets by default.
void givedefaultmode(int fd);
// Puts the file `from` in the place of `to`, replacing it whole: a reader sees either the old
// file or the new one.
bool replacefile(const char* from, const char* to);
// Whether the console shows colours: the log leaves its colour codes out where it does not.
bool consolecolours();
// What the game needs to open its window, for the line that says why none opened.
const char* windowrequirement();

// The processor time this process has used, over all its threads, in milliseconds; and the
// most memory it has held at once, in megabytes (for the benchmarks).
double processorms();
long peakresidentmb();
