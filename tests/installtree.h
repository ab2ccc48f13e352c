// The game installed from this build: where the build and its CMake are, and installing
// into a scratch prefix the way a player does.
#pragma once

#include <string>

namespace installtree {

extern const std::string BUILD;  // this build's directory
extern const std::string CMAKE;  // the cmake and cpack that configured it
extern const std::string CPACK;
const int INSTALLSECONDS = 300;  // for an install or a package, on a busy machine

// `cmake --install` of this build into prefix; a failure of the test when it fails.
void install(const std::string& prefix);

}  // namespace installtree
