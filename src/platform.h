// platform: what differs between the systems the game runs on, behind one header.
//
// The game's code calls these and nothing system-specific; each system has one source
// file that implements them (platform_posix.cpp for Linux). Whatever a new system needs
// goes here, not into #ifdefs across the game.
#pragma once

// Turns SIGINT, SIGTERM and SIGHUP (or the system's equivalents) into quit requests: the
// first one asks the game to quit as Left Alt + F4 does, a second ends it at once.
void catchquitsignals();
// Whether such a signal has arrived.
bool quitsignalled();
