// testfiles: scratch directories, files and captured output for the tests, on every system
// the game builds for (the Windows build's tests run them under wine).
#pragma once

#include <functional>
#include <string>

namespace harness {

// A fresh empty working directory; the process changes into it.
std::string scratchdir();

std::string readfile(const std::string& path);
void writefile(const std::string& path, const std::string& text);

// The number of entries in a directory.
int entriesin(const std::string& dir);

// What fn writes to standard output, or to standard error.
std::string capturestdout(const std::function<void()>& fn);
std::string capturestderr(const std::function<void()>& fn);

// The text the game saves to save.cfg with the default settings, but for internal resolution.
std::string savedsettings(bool internalres = true);

}  // namespace harness
