// Installing this build for the tests of the installed game and its package.
#include "installtree.h"

#include "harness.h"

#include <gtest/gtest.h>

namespace installtree {

const std::string BUILD = VELLMORAN_BUILD_DIR;
const std::string CMAKE = CMAKE_PROGRAM;
const std::string CPACK = CPACK_PROGRAM;

void install(const std::string& prefix)
{
    harness::ProgramRun run =
        harness::runprogram({CMAKE, "--install", BUILD, "--prefix", prefix}, "/", {}, INSTALLSECONDS);
    ASSERT_EQ(run.status, 0) << run.output;
}

}  // namespace installtree
