// platform_posix: the platform functions on a POSIX system (Linux). See platform.h.
#include "platform.h"

#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

static const int QUITSIGNALS[] = {SIGINT, SIGTERM, SIGHUP};

static volatile std::sig_atomic_t quitsignals = 0;

// The first signal asks to quit, so that the map picture and the settings are saved as
// after Left Alt + F4; a second one, while that is under way, ends the game at once.
static void onquitsignal(int signal)
{
    if (quitsignals) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    quitsignals = 1;
}

void catchquitsignals()
{
    struct sigaction action = {};
    action.sa_handler = onquitsignal;
    sigemptyset(&action.sa_mask);
    for (int signal : QUITSIGNALS) sigaddset(&action.sa_mask, signal);
    for (int signal : QUITSIGNALS) sigaction(signal, &action, nullptr);
}

bool quitsignalled() { return quitsignals; }

std::string userfile(const char* name) { return name; }

bool syncfile(int fd) { return fsync(fd) == 0; }

void givedefaultmode(int fd)
{
    // mkstemp makes a file only its owner may read; umask can only be read by setting it.
    mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
}

bool replacefile(const char* from, const char* to) { return rename(from, to) == 0; }

bool consolecolours() { return true; }

const char* windowrequirement() { return "an X display with OpenGL 3.3 (is DISPLAY set?)"; }

double processorms()
{
    rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-3;
}

long peakresidentmb()
{
    rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}
