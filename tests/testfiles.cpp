// testfiles: scratch directories, files and captured output. See testfiles.h.
#include "testfiles.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace harness {

// Draws random names under the system's temporary directory until create_directory makes a new one
// (it returns false when the name exists), then moves the process into it, so relative paths in a
// test land there.
std::string scratchdir()
{
    std::random_device random;
    std::filesystem::path base = std::filesystem::temp_directory_path();
    for (;;) {
        std::filesystem::path dir = base / ("vellmoran-test-" + std::to_string(random()));
        if (!std::filesystem::create_directory(dir)) continue;
        std::filesystem::current_path(dir);
        return dir.string();
    }
}

std::string readfile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void writefile(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

int entriesin(const std::string& dir)
{
    int count = 0;
    // Counts direct entries only; a subdirectory is one entry and is not descended into.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir)) count++;
    return count;
}

// What fn writes to the file descriptor fd (a standard stream, flushed through stream).
static std::string capture(int fd, FILE* stream, const std::function<void()>& fn)
{
    // Flushing first keeps text buffered before the call out of the capture.
    fflush(stream);
    FILE* capture = tmpfile();
    if (!capture) throw std::runtime_error("tmpfile failed");
    // A duplicate of fd keeps the real stream so it can be put back after fn; dup2 then points fd
    // at the temporary file.
    int saved = dup(fd);
    dup2(fileno(capture), fd);
    fn();
    // Flushed again so what fn left in the stream's buffer reaches the file before fd is restored.
    fflush(stream);
    dup2(saved, fd);
    close(saved);
    std::string text;
    // Writing leaves the file position at the end; rewinding lets the loop read from the start.
    rewind(capture);
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, capture)) > 0) text.append(buffer, n);
    fclose(capture);
    return text;
}

std::string capturestdout(const std::function<void()>& fn) { return capture(STDOUT_FILENO, stdout, fn); }
std::string capturestderr(const std::function<void()>& fn) { return capture(STDERR_FILENO, stderr, fn); }

std::string savedsettings(bool internalres)
{
    // Only the gr.internalres line varies with the argument.
    return std::string(
               "# health options\n# sleep warning, auto-close and not allowing to open game\n"
               "health.sleep=false\n"
               "# break warning, freezes game for 30 minutes every 2 hours\n"
               "health.break=false\n"
               "gr.distance=1\n"
               "gr.fov=80\n"
               "gr.resolution=1\n"
               "gr.internalres=") +
           (internalres ? "true" : "false") +
           "\n"
           "gr.scale=1\n"
           "svr.item=localhost:64001\n";
}

}  // namespace harness
