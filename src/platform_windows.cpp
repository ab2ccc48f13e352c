// platform_windows: the platform functions on Windows. See platform.h.
//
// The settings are read while the game's globals are made, before main runs, so where the
// game runs is settled before that: files open in binary mode, as on Linux; the console
// takes the log's colour codes where it can; the working directory becomes the .exe's own
// folder when res/ is not in the one the game was started in (a shortcut, a double click
// from elsewhere); and the files the game writes go to %APPDATA%\vellmoran when that folder
// may not be written (a game unpacked under Program Files).
#include "platform.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

// A write to a console or pipe whose reader has gone fails on Windows; nothing ends the game.
void ignorebrokenconsole() {}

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

//----------------------------------------------------------------------------------------
// Reading
//----------------------------------------------------------------------------------------

static std::string systemwords(DWORD failure) { return strerror(errnoof(failure)); }

static fileread failedread(const char* what, DWORD failure, std::string& why)
{
    why = std::string(what) + " (" + systemwords(failure) + ")";
    bool missing = failure == ERROR_FILE_NOT_FOUND || failure == ERROR_PATH_NOT_FOUND;
    return missing ? fileread::missing : fileread::refused;
}

static fileread toobig(size_t maxbytes, std::string& why)
{
    why = "is over " + std::to_string(maxbytes) + " bytes";
    return fileread::toobig;
}

// What stands at a path that is no regular file, from its attributes or its handle's type.
static std::string kindof(DWORD attributes)
{
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) return "is a symbolic link";
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return "is a folder";
    if (attributes & FILE_ATTRIBUTE_DEVICE) return "is a device";
    return "is not a regular file";
}

static std::string kindofhandle(DWORD type)
{
    if (type == FILE_TYPE_PIPE) return "is a pipe";
    if (type == FILE_TYPE_CHAR) return "is a device";
    return "is not a regular file";
}

// Opens path for the access asked, without following a link unless told to; a device name
// (NUL, CON, COM1) opens too, and is told apart by the handle's type.
static HANDLE openfile(const std::string& path, DWORD access, bool followlinks)
{
    DWORD flags = FILE_ATTRIBUTE_NORMAL | (followlinks ? 0 : FILE_FLAG_OPEN_REPARSE_POINT);
    return CreateFileA(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       OPEN_EXISTING, flags, nullptr);
}

static fileread readopen(HANDLE file, size_t maxbytes, std::string& bytes, std::string& why)
{
    char buffer[1 << 16];
    while (bytes.size() <= maxbytes) {
        DWORD n = 0;
        if (!ReadFile(file, buffer, sizeof buffer, &n, nullptr))
            return failedread("cannot be read", GetLastError(), why);
        if (n == 0) return fileread::done;
        bytes.append(buffer, n);
    }
    return toobig(maxbytes, why);
}

fileread readregularfile(const std::string& path, size_t maxbytes, bool followlinks, std::string& bytes,
                         std::string& why)
{
    bytes.clear();
    why.clear();
    DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return failedread("cannot be read", GetLastError(), why);
    bool link = attributes & FILE_ATTRIBUTE_REPARSE_POINT;
    if ((link && !followlinks) || (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE))) {
        why = kindof(attributes);
        return fileread::refused;
    }
    HANDLE file = openfile(path, GENERIC_READ, followlinks);
    if (file == INVALID_HANDLE_VALUE) return failedread("cannot be opened", GetLastError(), why);
    fileread result = fileread::refused;
    LARGE_INTEGER size = {};
    DWORD type = GetFileType(file);
    if (type != FILE_TYPE_DISK) why = kindofhandle(type);
    else if (!GetFileSizeEx(file, &size)) result = failedread("cannot be read", GetLastError(), why);
    else if (static_cast<unsigned long long>(size.QuadPart) > maxbytes) result = toobig(maxbytes, why);
    else result = readopen(file, maxbytes, bytes, why);
    CloseHandle(file);
    if (result != fileread::done) bytes.clear();
    return result;
}

bool fileexists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

//----------------------------------------------------------------------------------------
// Writing
//----------------------------------------------------------------------------------------

static filewrite failedwrite(filewrite result, DWORD failure, std::string& why)
{
    why = systemwords(failure);
    return result;
}

static bool writeall(HANDLE file, const std::string& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        DWORD n = 0;
        DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 30));
        if (!WriteFile(file, bytes.data() + done, chunk, &n, nullptr)) return false;
        done += n;
    }
    return true;
}

static std::string folderof(const std::string& path)
{
    size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

// The temporary files are named path.partial-XXXXXX, six hexadecimal digits: a name no
// player gives a file of their own, so that those of a save that was killed can be told
// apart and removed.
static const char PARTIAL[] = ".partial-";
static const char RANDOMPART[] = "??????";

static void removestaletemporaries(const std::string& path)
{
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((path + PARTIAL + RANDOMPART).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        if (!(found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)))
            DeleteFileA((folderof(path) + "\\" + found.cFileName).c_str());
    } while (FindNextFileA(search, &found));
    FindClose(search);
}

// A new file beside path that no other has the name of, open for writing.
static HANDLE maketemporary(const std::string& path, std::string& temporary)
{
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; attempt++) {
        char part[16];
        unsigned mixed = GetCurrentProcessId() * 2654435761u ^ GetTickCount() ^ (counter++ * 40503u);
        snprintf(part, sizeof part, "%06x", mixed & 0xffffff);
        temporary = path + PARTIAL + part;
        HANDLE file =
            CreateFileA(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return file;
    }
    return INVALID_HANDLE_VALUE;
}

filewrite replacefile(const std::string& path, const std::string& bytes, std::string& why)
{
    why.clear();
    DWORD old = GetFileAttributesA(path.c_str());
    bool regular = old != INVALID_FILE_ATTRIBUTES &&
                   !(old & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE | FILE_ATTRIBUTE_REPARSE_POINT));
    if (regular && (old & FILE_ATTRIBUTE_READONLY)) return failedwrite(filewrite::readonly, ERROR_ACCESS_DENIED, why);
    removestaletemporaries(path);
    std::string temporary;
    HANDLE file = maketemporary(path, temporary);
    if (file == INVALID_HANDLE_VALUE) {
        DWORD failure = GetLastError();
        return failedwrite(failure == ERROR_ACCESS_DENIED ? filewrite::folderlocked : filewrite::failed, failure, why);
    }
    DWORD failure = 0;
    if (!writeall(file, bytes) || !FlushFileBuffers(file)) failure = GetLastError();
    if (!CloseHandle(file) && failure == 0) failure = GetLastError();
    // The C library's rename never replaces a file on Windows.
    if (failure == 0 &&
        !MoveFileExA(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        failure = GetLastError();
    if (failure != 0) {
        DeleteFileA(temporary.c_str());
        return failedwrite(filewrite::failed, failure, why);
    }
    return filewrite::done;
}

filewrite overwritefile(const std::string& path, const std::string& bytes, std::string& why)
{
    why.clear();
    DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        DWORD failure = GetLastError();
        bool missing = failure == ERROR_FILE_NOT_FOUND || failure == ERROR_PATH_NOT_FOUND;
        return failedwrite(missing ? filewrite::missing : filewrite::failed, failure, why);
    }
    if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE | FILE_ATTRIBUTE_REPARSE_POINT)) {
        why = kindof(attributes);
        return filewrite::failed;
    }
    HANDLE file = openfile(path, GENERIC_WRITE, false);
    if (file == INVALID_HANDLE_VALUE) return failedwrite(filewrite::failed, GetLastError(), why);
    DWORD failure = 0;
    DWORD type = GetFileType(file);
    if (type != FILE_TYPE_DISK) why = kindofhandle(type);
    else if (!writeall(file, bytes) || !SetEndOfFile(file) || !FlushFileBuffers(file)) failure = GetLastError();
    if (!CloseHandle(file) && failure == 0) failure = GetLastError();
    if (!why.empty()) return filewrite::failed;
    return failure == 0 ? filewrite::done : failedwrite(filewrite::failed, failure, why);
}

//----------------------------------------------------------------------------------------
// The console, the window, the benchmarks' measures
//----------------------------------------------------------------------------------------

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
