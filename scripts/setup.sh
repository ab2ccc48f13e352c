#!/usr/bin/env bash
# Everything the game needs on a fresh Debian 12 machine, then a build. Each stage prints a
# line when it starts and its duration when it ends, with the build's own progress between.
#
#   scripts/setup.sh            system packages, libraries, and the game in build/: the game,
#                               paintmap, its icons and resources, what `cmake --install` and
#                               `cpack` need
#   scripts/setup.sh tests      the same, plus the tests' tools and every test and benchmark
#   scripts/setup.sh asan       the tests, plus the sanitizer build
#   scripts/setup.sh fuzz       the tests, plus the fuzzing build (clang)
#
# Debian 12 packages come from the machine's own apt sources. raylib 6.0, GLFW 3.4 and
# yyjson 0.10 are newer than Debian 12 has, so their Debian source tarballs are fetched
# through a private apt configuration (the system's sources are never edited), checked
# against known checksums and built into a cache keyed by their versions. A second run
# with everything in place downloads and rebuilds nothing.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/common.sh"
prefix=$cache/deps/raylib-6.0+ds_glfw-3.4_yyjson-0.10.0+ds
# The sanitizer build links libraries built with the same sanitizers, so that a fault inside
# raylib, GLFW or yyjson that the game's calls reach is caught where it happens.
asanprefix=$prefix-asan
SANITIZERFLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -g"

# What building and playing the game needs.
packages=(
    build-essential cmake pkg-config
    libx11-dev libxrandr-dev libxinerama-dev libxcursor-dev libxi-dev libxext-dev
    libgl-dev libegl-dev libgl1-mesa-dri libgif-dev
    fonts-dejavu-core unifont
)
# What the tests, benchmarks and fuzzing use besides.
testpackages=(
    git xvfb xauth xdotool imagemagick x11-utils
    libgtest-dev libbenchmark-dev
    clang libclang-rt-14-dev clang-format
    desktop-file-utils appstream lintian
)

# build_library <install prefix> <C flags> <source dir> <build dir> <cmake options...>
build_library() {
    local into=$1 cflags=$2 source=$3 build=$4; shift 4
    cmake -S "$source" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
          -DCMAKE_POSITION_INDEPENDENT_CODE=ON -DCMAKE_INSTALL_PREFIX="$into" -DCMAKE_PREFIX_PATH="$into" \
          -DCMAKE_C_FLAGS="$cflags" -Wno-dev --log-level=WARNING "$@"
    cmake --build "$build" -j "$(nproc)"
    cmake --install "$build" >/dev/null
}

# build_libraries <install prefix> <C flags>
build_libraries() {
    local into=$1 cflags=$2
    [ -f "$into/.complete" ] && return
    say "building raylib 6.0, GLFW 3.4 and yyjson 0.10 into $into"

    local work
    work=$(mktemp -d)
    trap 'rm -rf "$work"' RETURN
    unpack_libraries "$work"

    stage "building GLFW 3.4" build_library "$into" "$cflags" "$work/glfw-3.4" "$work/glfw-build" \
          -DGLFW_BUILD_WAYLAND=OFF -DGLFW_BUILD_X11=ON -DGLFW_BUILD_EXAMPLES=OFF -DGLFW_BUILD_TESTS=OFF \
          -DGLFW_BUILD_DOCS=OFF
    stage "building raylib 6.0" build_library "$into" "$cflags" "$work/raylib-6.0+ds" "$work/raylib-build" \
          -DUSE_EXTERNAL_GLFW=ON -DBUILD_EXAMPLES=OFF
    stage "building yyjson 0.10" build_library "$into" "$cflags" "$work/yyjson" "$work/yyjson-build" \
          -DYYJSON_BUILD_TESTS=OFF
    touch "$into/.complete"
}

# The compiler and linker flags Debian builds its packages with, every hardening feature
# included; the build tree's own path is kept out of them, so that builds in different
# places share the compiler cache.
debian_flags() {
    local maintainer='hardening=+all reproducible=-fixfilepath,-fixdebugpath'
    flag() { DEB_BUILD_MAINT_OPTIONS=$maintainer dpkg-buildflags --get "$1"; }
    printf '%s\n' "-DCMAKE_C_FLAGS=$(flag CPPFLAGS) $(flag CFLAGS)" "-DCMAKE_CXX_FLAGS=$(flag CPPFLAGS) $(flag CXXFLAGS)" \
                   "-DCMAKE_EXE_LINKER_FLAGS=$(flag LDFLAGS)"
}

# configure_and_build <build dir> <libraries' prefix> <cmake options...>; builds $targets
# only, when set. A build configured against other libraries is configured afresh: CMake
# keeps the places it found them in its cache.
configure_and_build() {
    local dir=$1 libraries=$2; shift 2
    local cachefile=$root/$dir/CMakeCache.txt
    if [ -f "$cachefile" ] && ! grep -qxF "CMAKE_PREFIX_PATH:UNINITIALIZED=$libraries" "$cachefile"; then
        rm "$cachefile"
    fi
    stage "configuring $dir" cmake -S "$root" -B "$root/$dir" -DCMAKE_PREFIX_PATH="$libraries" --log-level=WARNING "$@"
    stage "building $dir${targets:+ ($targets)}" cmake --build "$root/$dir" -j "$(nproc)" ${targets:+--target $targets}
}

# Sourced (scripts/windows.sh does), it only defines the functions above.
[[ ${BASH_SOURCE[0]} == "$0" ]] || return 0

tests=
for configuration in "$@"; do
    case $configuration in
        tests | asan | fuzz) tests=1 ;;
        *) die "unknown configuration $configuration (tests, asan or fuzz)" ;;
    esac
done

# What the game needs, and not what its packages merely recommend; the tests' tools as they
# are usually installed.
stage "checking the game's system packages" install_packages --no-install-recommends "${packages[@]}"
if [ -n "$tests" ]; then stage "checking the tests' system packages" install_packages "${testpackages[@]}"; fi
build_libraries "$prefix" ""
for configuration in "$@"; do
    if [ "$configuration" = asan ]; then build_libraries "$asanprefix" "$SANITIZERFLAGS"; fi
done
mapfile -t flags < <(debian_flags)
if [ -n "$tests" ]; then
    configure_and_build build "$prefix" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELLMORAN_TESTS=ON "${flags[@]}"
elif [ -f "$root/build/CMakeCache.txt" ]; then
    # An existing build keeps its choice of tests.
    targets=game configure_and_build build "$prefix" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${flags[@]}"
else
    targets=game configure_and_build build "$prefix" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELLMORAN_TESTS=OFF "${flags[@]}"
fi
for configuration in "$@"; do
    case $configuration in
        asan) configure_and_build build-asan "$asanprefix" -DCMAKE_BUILD_TYPE=Debug -DVELLMORAN_SANITIZE=ON \
                  -DVELLMORAN_GENERATE_RESOURCES=OFF ;;
        fuzz) CC=clang CXX=clang++ targets=fuzzers configure_and_build build-fuzz "$prefix" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
                  -DVELLMORAN_SANITIZE=ON -DVELLMORAN_FUZZ=ON -DVELLMORAN_GENERATE_RESOURCES=OFF ;;
    esac
done
