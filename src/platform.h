// platform: what differs between the systems the game runs on, behind one header.
//
// The game's code calls these and nothing system-specific; each system has one source
// file that implements them (platform_posix.cpp for Linux). Whatever a new system needs
// goes here, not into #ifdefs across the game. What the game refuses, the lines it prints
// and its size limits stay in the game's own code: these functions only say what happened.
//
// Before the game's own code runs (its global objects included), the standard input,
// output and error are made to exist, on the null device where they were closed, so that
// no file or connection the game opens takes their place and receives the console's lines.
#pragma once

#include <cstddef>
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
