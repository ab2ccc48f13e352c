// Fuzzing the settings file reader with arbitrary file contents.
#include "config.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static config settings;
    settings.read(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
