// Fuzzing the check of a picture's header with arbitrary file contents: it must say yes or
// no about anything, a GIF's chain of blocks included, without reading out of bounds.
#include "game/loadcheck.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    pictureproblem(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
