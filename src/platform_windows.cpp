// platform_windows: the platform functions on Windows. See platform.h.
//
// The settings are read while the game's globals are made, before main runs, so where the
// game runs is settled before that: files open in binary mode, as on Linux; the console
// takes the log's colour codes where it can; the working directory becomes the .exe's own
// folder when res/ is not in the one the game was started in (a shortcut, a double click
// from elsewhere); and the files the game writes go to %APPDATA%\vellmoran when that folder
// may not be written (a game unpacked under Program Files).
#include "platform.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#include <psapi.h>

static const wchar_t RESOURCES[] = L"res";
static const wchar_t USERFOLDER[] = L"vellmoran";  // under %APPDATA%
// Windows ends a program some five seconds after its console window was closed, or as soon
// as the handler returns; the game saves and ends itself well within that.
static const DWORD CLOSEGRACE_MS = 4500;

static volatile LONG quitsignals = 0;
static bool colours = true;
static std::string userfolder;  // where the game writes its files; empty for the working directory

// Ctrl+C, Ctrl+Break and closing the console window: the first asks the game to quit, so that
// the map picture and the settings are saved as after Left Alt + F4; a second one, while that
// is under way, goes to the default handler, which ends the game at once.
static BOOL WINAPI onconsoleevent(DWORD event)
{
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT && event != CTRL_CLOSE_EVENT) return FALSE;
    if (InterlockedExchange(&quitsignals, 1)) return FALSE;
    if (event == CTRL_CLOSE_EVENT) Sleep(CLOSEGRACE_MS);
    return TRUE;
}

void catchquitsignals() { SetConsoleCtrlHandler(onconsoleevent, TRUE); }

bool quitsignalled() { return quitsignals != 0; }

// A path as the C library's narrow functions take it: in the system's code page.
static std::string narrow(const std::wstring& wide)
{
    int size = WideCharToMultiByte(CP_ACP, 0, wide.c_str(), -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) return "";
    std::string text(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide.c_str(), -1, &text[0], size, nullptr, nullptr);
    text.resize(static_cast<size_t>(size - 1));
    return text;
}

static bool isfolder(const std::wstring& path)
{
    DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

static std::wstring programfolder()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        DWORD length = GetModuleFileNameW(nullptr, &path[0], static_cast<DWORD>(path.size()));
        if (length == 0) return L"";
        if (length < path.size()) {
            path.resize(length);
            return path.substr(0, path.find_last_of(L"\\/"));
        }
        path.resize(path.size() * 2);
    }
}

static std::wstring workingfolder()
{
    DWORD size = GetCurrentDirectoryW(0, nullptr);
    std::wstring path(size, L'\0');
    path.resize(GetCurrentDirectoryW(size, &path[0]));
    return path;
}

// The game reads res/ from its working directory; started from elsewhere, it runs in its own
// folder instead, when res/ is there.
static void findresources()
{
    if (isfolder(RESOURCES)) return;
    std::wstring folder = programfolder();
    if (!folder.empty() && isfolder(folder + L"\\" + RESOURCES)) SetCurrentDirectoryW(folder.c_str());
}

// Making a file is the only sure test: the folder's access list decides, and no attribute
// shows it.
static bool workingfolderwritable()
{
    wchar_t name[MAX_PATH];
    if (!GetTempFileNameW(L".", L"vel", 0, name)) return false;
    DeleteFileW(name);
    return true;
}

static void chooseuserfolder()
{
    std::string working = narrow(workingfolder());
    if (workingfolderwritable()) {
        printf("save.cfg and tilemap.bmp are kept beside the game, in %s\n", working.c_str());
        return;
    }
    wchar_t appdata[MAX_PATH];
    DWORD length = GetEnvironmentVariableW(L"APPDATA", appdata, MAX_PATH);
    std::wstring folder = std::wstring(appdata, length < MAX_PATH ? length : 0) + L"\\" + USERFOLDER;
    if (length == 0 || length >= MAX_PATH || (!CreateDirectoryW(folder.c_str(), nullptr) && !isfolder(folder))) {
        printf(
            "%s may not be written and no folder could be made under %%APPDATA%%: save.cfg and tilemap.bmp "
            "cannot be kept\n",
            working.c_str());
        return;
    }
    userfolder = narrow(folder);
    printf("save.cfg and tilemap.bmp are kept in %s, since the game's folder %s may not be written\n",
           userfolder.c_str(), working.c_str());
}

// The colour codes reach a console that was told to take them; a file or a pipe gets them
// as on Linux.
static void enablecolours()
{
    HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    if (!GetConsoleMode(out, &mode)) return;
    colours = SetConsoleMode(out, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
}

// Runs before every object of the game is made (priority 101 comes before the default).
__attribute__((constructor(101))) static void settle()
{
    _fmode = _O_BINARY;  // no line-end translation: save.cfg is the same bytes as on Linux
    enablecolours();
    findresources();
    chooseuserfolder();
}

std::string userfile(const char* name) { return userfolder.empty() ? name : userfolder + "\\" + name; }

bool syncfile(int fd) { return _commit(fd) == 0; }

// A file made by mkstemp takes the folder's access list, as any new file does.
void givedefaultmode(int) {}

// The C library's errno for a failed call of the system, for the log line that names it.
static int errnoof(DWORD failure)
{
    switch (failure) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return EACCES;
    case ERROR_WRITE_PROTECT: return EROFS;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return ENOSPC;
    default: return EIO;
    }
}

// The C library's rename never replaces a file on Windows.
bool replacefile(const char* from, const char* to)
{
    if (MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return true;
    errno = errnoof(GetLastError());
    return false;
}

bool consolecolours() { return colours; }

const char* windowrequirement() { return "a graphics driver with OpenGL 3.3"; }

static double milliseconds(const FILETIME& time)
{
    ULARGE_INTEGER ticks;  // of 100 ns
    ticks.LowPart = time.dwLowDateTime;
    ticks.HighPart = time.dwHighDateTime;
    return ticks.QuadPart / 1e4;
}

double processorms()
{
    FILETIME created, exited, kernel, user;
    if (!GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user)) return 0;
    return milliseconds(kernel) + milliseconds(user);
}

long peakresidentmb()
{
    PROCESS_MEMORY_COUNTERS counters = {};
    if (!K32GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) return 0;
    return static_cast<long>(counters.PeakWorkingSetSize / (1024 * 1024));
}
