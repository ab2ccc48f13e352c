#!/usr/bin/env bash
# The game for 64-bit Windows, cross-built here with MinGW-w64 and tested under wine. Each
# stage prints a line when it starts and its duration when it ends.
#
#   scripts/windows.sh          build-windows/vellmoran-<version>-windows-x64.zip: the game,
#                               paintmap, res/, LICENSE, NOTICES and README.txt
#   scripts/windows.sh test     the same, then every Windows test under wine (it starts its
#                               own Xvfb when DISPLAY is unset)
#   scripts/windows.sh bench    the same, then the frame bench under wine beside the Linux one
#
# The Linux build comes first (scripts/setup.sh): its resource generator writes res/, and its
# start view and tilemap.bmp are what the Windows build is compared with. GLFW, raylib and
# yyjson are built from the same checked Debian source tarballs as for Linux, GoogleTest from
# Debian's googletest sources, into a cache of their own beside the Linux one.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/setup.sh"
say() { printf 'windows: %s\n' "$*"; }
die() { printf 'windows: %s\n' "$*" >&2; exit 1; }

toolchain=$root/cmake/mingw-w64-x86_64.cmake
prefix=$cache/deps/windows-x64_raylib-6.0+ds_glfw-3.4_yyjson-0.10.0+ds_googletest-1.12.1
build=$root/build-windows

packages=(g++-mingw-w64-x86-64-posix wine64 wine googletest xvfb xauth xdotool imagemagick)

mode=${1:-}
case $mode in
    '' | test | bench) ;;
    *) die "unknown mode $mode (test or bench)" ;;
esac

# build_windows_library <source dir> <build dir> <cmake options...>
build_windows_library() {
    build_library "$prefix" "" "$@" -DCMAKE_TOOLCHAIN_FILE="$toolchain"
}

build_windows_libraries() {
    [ -f "$prefix/.complete" ] && return
    say "building raylib 6.0, GLFW 3.4, yyjson 0.10 and GoogleTest for Windows into $prefix"

    local work
    work=$(mktemp -d)
    trap 'rm -rf "$work"' RETURN
    unpack_libraries "$work"

    stage "building GLFW 3.4 for Windows" build_windows_library "$work/glfw-3.4" "$work/glfw-build" \
          -DGLFW_BUILD_EXAMPLES=OFF -DGLFW_BUILD_TESTS=OFF -DGLFW_BUILD_DOCS=OFF
    # raylib's default options: CUSTOMIZE_BUILD would turn on its custom frame control, with
    # which a frame neither waits, polls the input nor swaps.
    stage "building raylib 6.0 for Windows" build_windows_library "$work/raylib-6.0+ds" "$work/raylib-build" \
          -DUSE_EXTERNAL_GLFW=ON -DBUILD_EXAMPLES=OFF
    stage "building yyjson 0.10 for Windows" build_windows_library "$work/yyjson" "$work/yyjson-build" \
          -DYYJSON_BUILD_TESTS=OFF
    stage "building GoogleTest 1.12 for Windows" build_windows_library /usr/src/googletest "$work/googletest-build" \
          -DBUILD_GMOCK=OFF
    touch "$prefix/.complete"
}

stage "checking the Windows build's system packages" install_packages "${packages[@]}"
build_windows_libraries

# A wine prefix of this run's own: one that wine used with an X server that has since gone
# fails to start the next program.
fresh_wine_prefix() {
    export WINEPREFIX=$build/wineprefix WINEDEBUG=-all
    rm -rf "$WINEPREFIX"
    wineboot --init >/dev/null 2>&1
    wineserver --wait
}

run_tests() {
    ctest --test-dir "$build" -j "$(nproc)" --output-on-failure
}

# The frame bench of each build, one after the other in the same run, each printing the
# world's frame against an empty frame of the same window and target.
run_benches() {
    cd "$root"
    say "Linux:"
    "$root/build/bench/frame_bench" 2>/dev/null | grep -v -E '^(INFO|WARNING):'
    say "Windows, under wine:"
    wine "$build/bench/frame_bench.exe" 2>/dev/null | tr -d '\r' | grep -v -E '^(INFO|WARNING):'
}

# The Linux build: res/, the icon in Windows' format, and for the tests the program that
# drives the .exe and the game it is compared with.
if [ -n "$mode" ]; then "$root/scripts/setup.sh" tests; else "$root/scripts/setup.sh"; fi

tests=OFF
[ -z "$mode" ] || tests=ON
stage "configuring $build" cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_PREFIX_PATH="$prefix" -DVELLMORAN_TESTS=$tests \
      -DVELLMORAN_ICON="$root/build/packaging/vellmoran.ico" -DVELLMORAN_LINUX_BUILD="$root/build" \
      --log-level=WARNING
stage "building $build" cmake --build "$build" -j "$(nproc)"
stage "packing the zip" bash -c "cd '$build' && cpack -G ZIP >/dev/null"
say "the game for Windows: $build/$(cd "$build" && ls vellmoran-*-windows-x64.zip)"

if [ -n "$mode" ]; then
    source "$root/scripts/display.sh"
    stage "making a fresh wine prefix" fresh_wine_prefix
    case $mode in
        test) stage "running the Windows build's tests under wine" run_tests ;;
        bench) stage "running the frame bench of both builds" run_benches ;;
    esac
    # The server outlives wine's last program by a few seconds only; it may be gone already.
    wineserver --kill 2>/dev/null || true
fi
