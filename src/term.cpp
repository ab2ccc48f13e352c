// term: the console log. See term.h.
#include "term.h"

#include "platform.h"

#include <cstdarg>
#include <cstdio>
#include <string>

ErrorLevel level(1);

static const char RESET[] = "\x1b[0m";

// Set once a write to the console has failed: its reader has gone (the output was piped into
// a program that has ended), and the game goes on without a console.
static bool noconsole = false;

// Prints the line in its colour as one format, so that one call writes one whole line. A
// console that shows no colours gets the text alone.
static void logline(const char* colour, const char* info, va_list args)
{
    if (noconsole) return;
    bool coloured = *colour && consolecolours();
    std::string format = coloured ? colour : "";
    format += info;
    if (coloured) format += RESET;
    format += "\n";
    if (vfprintf(stdout, format.c_str(), args) < 0 || ferror(stdout)) noconsole = true;
}

// Each log function tests its threshold, then prints its line.
#define LOG_FUNCTION(name, shown, colour) \
    void name(const char* info, ...)      \
    {                                     \
        if (!(shown)) return;             \
        va_list args;                     \
        va_start(args, info);             \
        logline(colour, info, args);      \
        va_end(args);                     \
    }

LOG_FUNCTION(echo, level.value == 4, "")
LOG_FUNCTION(warning, level.value >= 1, "\x1b[33m")
LOG_FUNCTION(error, level.value >= 0, "\x1b[1m\x1b[31m")
LOG_FUNCTION(success, level.value >= 2, "\x1b[32m")
LOG_FUNCTION(message, level.value >= 3, "\x1b[1m\x1b[37m")
LOG_FUNCTION(fatal, true, "\x1b[1m\x1b[37m\x1b[41m")

void startup(const char* game, const char* version)
{
    echo("%s %s", game, version);
    warning("be warned that");
    error("ERRORS MIGHT OCCUR!!!");
    success("but dont worry");
    message("this is not an error");
}
