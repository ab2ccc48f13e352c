// platform: what differs between the systems the game runs on, behind one header.
//
// The game's code calls these and nothing system-specific; each system has one source
// file or two that implement them: platform_posix.cpp (Linux and the browser, whose
// emscripten provides the POSIX calls) or platform_windows.cpp for files, signals and the
// console, and platform_desktop.cpp (Linux, Windows) or platform_web.cpp (the browser) for
// the frame loop, the shaders and the keys. Whatever a new system needs goes here, not into
// #ifdefs across the game. What the game refuses, the lines it prints and its size limits
// stay in the game's own code: these functions only say what happened.
//
// Before the game's own code runs (its global objects included), the standard input,
// output and error are made to exist, on the null device where they were closed, so that
// no file or connection the game opens takes their place and receives the console's lines.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Turns SIGINT, SIGTERM and SIGHUP (or the system's equivalents) into quit requests: the
// first one asks the game to quit as Left Alt + F4 does, a second ends it at once. A signal
// that was ignored when the game started (nohup, a script's background job) stays ignored.
void catchquitsignals();
// Whether such a signal has arrived.
bool quitsignalled();

// A console whose reader has gone (the output piped into a program that has ended) makes
// writes to it fail instead of ending the game.
void ignorebrokenconsole();

// How reading a file went.
enum class fileread {
    done,
    missing,  // nothing stands at the path
    toobig,   // a regular file over the size asked for
    refused,  // anything else: not a regular file, or it could not be opened or read
};

// Reads the whole file at path into bytes, when it is a regular file of at most maxbytes
// bytes. A symbolic link is followed when followlinks is set and refused otherwise. A FIFO,
// a device or a directory is never read, so that none can block the game or feed it without
// end. Otherwise bytes is empty and why says what stands there instead, as the end of a
// sentence that starts with the path: "is a FIFO", "is over 65536 bytes", "cannot be read
// (Permission denied)".
fileread readregularfile(const std::string& path, size_t maxbytes, bool followlinks, std::string& bytes,
                         std::string& why);

// Whether anything (a file, a link, a folder) stands at path; links are not followed.
bool fileexists(const std::string& path);

// How writing a file went. After anything but done, why says why, in the system's words.
enum class filewrite {
    done,
    missing,       // overwritefile: no file stands at the path
    readonly,      // the regular file at the path is one the player may not write
    folderlocked,  // no file may be made in the path's folder
    failed,        // the write failed; the file at the path is as it was before
};

// Writes bytes to path by a temporary file beside it, renamed over path once complete and
// on the disk: whatever stands at path (a symbolic link, a FIFO, a device) is replaced,
// never followed or opened, and after a failure the old file is as it was. The new file
// keeps the permission bits of the regular file it replaces; a new one gets the default
// ones. Temporary files that an earlier call for the same path left behind when the game
// was killed are removed first. A regular file the player may not write is left alone
// (readonly).
filewrite replacefile(const std::string& path, const std::string& bytes, std::string& why);

// Writes bytes over the regular file at path in place, for a folder the player may not
// write, then cuts the file to their length: a write that fails half-way leaves the rest of
// the old file rather than an empty one. Only a regular file is written; a link is refused.
filewrite overwritefile(const std::string& path, const std::string& bytes, std::string& why);

// Where the game writes its file `name` (save.cfg, tilemap.bmp): the name itself, in the
// working directory, unless the system keeps such files in a folder of the player's own.
std::string userfile(const char* name);
// Whether the console shows colours: the log leaves its colour codes out where it does not.
bool consolecolours();
// What the game needs to open its window, for the line that says why none opened.
const char* windowrequirement();

// The processor time this process has used, over all its threads, in milliseconds; and the
// most memory it has held at once, in megabytes (for the benchmarks).
double processorms();
long peakresidentmb();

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
