// platform_posix: the platform functions on a POSIX system (Linux). See platform.h.
#include "platform.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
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

static bool ignored(int signal)
{
    struct sigaction current = {};
    return sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

void catchquitsignals()
{
    struct sigaction action = {};
    action.sa_handler = onquitsignal;
    sigemptyset(&action.sa_mask);
    for (int signal : QUITSIGNALS) sigaddset(&action.sa_mask, signal);
    for (int signal : QUITSIGNALS)
        if (!ignored(signal)) sigaction(signal, &action, nullptr);
}

bool quitsignalled() { return quitsignals; }

void ignorebrokenconsole() { std::signal(SIGPIPE, SIG_IGN); }

// Runs before any global object is built: those already open files and write the console.
// A descriptor left closed by whoever started the game would go to the first file opened,
// or to the X connection, and the console's lines with it.
__attribute__((constructor(101))) static void openstandardstreams()
{
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; fd++) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        // The lower ones are open, so the null device takes this one.
        if (open("/dev/null", O_RDWR) < 0) return;
    }
}

//----------------------------------------------------------------------------------------
// Reading
//----------------------------------------------------------------------------------------

static std::string kindof(mode_t mode)
{
    if (S_ISDIR(mode)) return "is a folder";
    if (S_ISFIFO(mode)) return "is a FIFO";
    if (S_ISLNK(mode)) return "is a symbolic link";
    if (S_ISSOCK(mode)) return "is a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device";
    return "is not a regular file";
}

static fileread failedread(const char* what, int error, std::string& why)
{
    why = std::string(what) + " (" + strerror(error) + ")";
    return error == ENOENT ? fileread::missing : fileread::refused;
}

static fileread toobig(size_t maxbytes, std::string& why)
{
    why = "is over " + std::to_string(maxbytes) + " bytes";
    return fileread::toobig;
}

// Up to one byte more than maxbytes, so that a file that grew since its size was taken
// shows as too big.
static fileread readopen(int fd, size_t maxbytes, std::string& bytes, std::string& why)
{
    char buffer[1 << 16];
    while (bytes.size() <= maxbytes) {
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n == 0) return fileread::done;
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return failedread("cannot be read", errno, why);
        bytes.append(buffer, static_cast<size_t>(n));
    }
    return toobig(maxbytes, why);
}

fileread readregularfile(const std::string& path, size_t maxbytes, bool followlinks, std::string& bytes,
                         std::string& why)
{
    bytes.clear();
    why.clear();
    // The kind of file is known before it is opened: opening a FIFO or a device can block,
    // or do something to the device.
    struct stat status = {};
    if ((followlinks ? stat(path.c_str(), &status) : lstat(path.c_str(), &status)) != 0)
        return failedread("cannot be read", errno, why);
    if (!S_ISREG(status.st_mode)) {
        why = kindof(status.st_mode);
        return fileread::refused;
    }
    int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | (followlinks ? 0 : O_NOFOLLOW);
    int fd = open(path.c_str(), flags);
    if (fd < 0) return failedread("cannot be opened", errno, why);
    // What was opened may have been put there since the look above.
    fileread result = fileread::refused;
    if (fstat(fd, &status) != 0) result = failedread("cannot be read", errno, why);
    else if (!S_ISREG(status.st_mode)) why = kindof(status.st_mode);
    else if (static_cast<unsigned long long>(status.st_size) > maxbytes) result = toobig(maxbytes, why);
    else result = readopen(fd, maxbytes, bytes, why);
    close(fd);
    if (result != fileread::done) bytes.clear();
    return result;
}

bool fileexists(const std::string& path)
{
    struct stat status = {};
    return lstat(path.c_str(), &status) == 0;
}

//----------------------------------------------------------------------------------------
// Writing
//----------------------------------------------------------------------------------------

static filewrite failedwrite(filewrite result, int error, std::string& why)
{
    why = strerror(error);
    return result;
}

static bool writeall(int fd, const std::string& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

static std::string folderof(const std::string& path)
{
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

static std::string nameof(const std::string& path)
{
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The temporary files are named path.partial-XXXXXX: a name no player gives a file of their
// own, so that those of a save that was killed can be told apart and removed.
static const char PARTIAL[] = ".partial-";
static const size_t RANDOMPART = 6;  // mkstemp's XXXXXX

static void removestaletemporaries(const std::string& path)
{
    std::string folder = folderof(path), prefix = nameof(path) + PARTIAL;
    DIR* directory = opendir(folder.c_str());
    if (!directory) return;
    while (const dirent* entry = readdir(directory)) {
        std::string name = entry->d_name;
        if (name.size() != prefix.size() + RANDOMPART || name.compare(0, prefix.size(), prefix) != 0) continue;
        std::string stale = folder + "/" + name;
        struct stat status = {};
        if (lstat(stale.c_str(), &status) == 0 && S_ISREG(status.st_mode)) unlink(stale.c_str());
    }
    closedir(directory);
}

static mode_t defaultmode()
{
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// The folder's entry of the rename on the disk too, where the system lets a folder be
// synced.
static void syncfolder(const std::string& path)
{
    int fd = open(folderof(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

filewrite replacefile(const std::string& path, const std::string& bytes, std::string& why)
{
    why.clear();
    struct stat old = {};
    bool regular = lstat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    if (regular && access(path.c_str(), W_OK) != 0) return failedwrite(filewrite::readonly, errno, why);
    removestaletemporaries(path);
    std::string temporary = path + PARTIAL + std::string(RANDOMPART, 'X');
    int fd = mkstemp(&temporary[0]);
    if (fd < 0) {
        filewrite result = errno == EACCES || errno == EPERM ? filewrite::folderlocked : filewrite::failed;
        return failedwrite(result, errno, why);
    }
    int error = 0;
    if (fchmod(fd, regular ? old.st_mode & 0777 : defaultmode()) != 0 || !writeall(fd, bytes) || fsync(fd) != 0)
        error = errno;
    if (close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && rename(temporary.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) {
        unlink(temporary.c_str());
        return failedwrite(filewrite::failed, error, why);
    }
    syncfolder(path);
    return filewrite::done;
}

// Whether path is a regular file, not following a link: why says what it is otherwise.
static filewrite regularforwriting(const std::string& path, std::string& why)
{
    struct stat status = {};
    if (lstat(path.c_str(), &status) != 0)
        return failedwrite(errno == ENOENT ? filewrite::missing : filewrite::failed, errno, why);
    if (S_ISREG(status.st_mode)) return filewrite::done;
    why = kindof(status.st_mode);
    return filewrite::failed;
}

filewrite overwritefile(const std::string& path, const std::string& bytes, std::string& why)
{
    why.clear();
    filewrite kind = regularforwriting(path, why);
    if (kind != filewrite::done) return kind;
    int fd = open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return failedwrite(filewrite::failed, errno, why);
    // What was opened may have been put there since the look above.
    struct stat status = {};
    int error = 0;
    if (fstat(fd, &status) == 0 && !S_ISREG(status.st_mode)) why = kindof(status.st_mode);
    else if (!writeall(fd, bytes) || ftruncate(fd, static_cast<off_t>(bytes.size())) != 0 || fsync(fd) != 0)
        error = errno;
    if (close(fd) != 0 && error == 0) error = errno;
    if (!why.empty()) return filewrite::failed;
    return error == 0 ? filewrite::done : failedwrite(filewrite::failed, error, why);
}
