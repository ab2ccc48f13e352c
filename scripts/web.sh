#!/usr/bin/env bash
# The game in the browser, built with Debian's emscripten. Each stage prints a line when it
# starts and its duration when it ends.
#
#   scripts/web.sh          sets up what is missing and builds build-web/: index.html, the
#                           game's .js, .wasm and preloaded .data, and vellmoran-web.zip
#                           (index.html at its root) for a web game host
#   scripts/web.sh serve    the same, then serves build-web/ on 127.0.0.1 (PORT, 8080 by
#                           default) and prints the address
#   scripts/web.sh tests    the same build with the browser tests and the page's benchmark,
#                           and what they need: Chromium, its WebDriver, GoogleTest's sources
#   scripts/web.sh bench    that build, then the benchmark: the page against an empty raylib
#                           page, in headless Chromium (bench/web/web_bench.py)
#
# raylib 6.0 and yyjson 0.10 are built for the web from the same Debian source tarballs as
# for the desktop, into a cache of their own keyed by their versions and emscripten's. The
# resources are the desktop build's res/: their generator only runs natively, so the
# desktop build is set up first.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/common.sh"

packages=(emscripten nodejs zip python3)
testpackages=(chromium chromium-driver python3-selenium python3-pil googletest)
# Debian's emscripten finds its JavaScript modules (acorn, for the optimiser) only there.
export NODE_PATH=/usr/share/nodejs

serve= tests= bench=
case ${1:-} in
    '') ;;
    serve) serve=1 ;;
    tests) tests=1 ;;
    bench) tests=1 bench=1 ;;
    *) die "unknown command $1 (serve, tests or bench, or nothing to build)" ;;
esac

emscripten_version() { emcc -dumpversion; }

# raylib's web platform that builds with this emscripten (its GLFW lacks what raylib's GLFW
# backend calls), OpenGL ES 3 for WebGL 2, no audio module: the game has no sound.
build_web_raylib() {
    local source=$1
    # raylib's own sources warn under emcc; their log is shown only when the build fails.
    make -C "$source/src" -j "$(nproc)" PLATFORM=PLATFORM_WEB_RGFW GRAPHICS=GRAPHICS_API_OPENGL_ES3 \
         CC=emcc AR=emar RAYLIB_MODULE_AUDIO=FALSE >"$source/build.log" 2>&1 ||
        { tail -n 40 "$source/build.log"; die "raylib did not build for the web"; }
    mkdir -p "$webprefix/lib" "$webprefix/include"
    cp "$source/src/libraylib.web.a" "$webprefix/lib/libraylib.a"
    cp "$source/src/raylib.h" "$source/src/raymath.h" "$source/src/rlgl.h" "$webprefix/include/"
}

build_web_yyjson() {
    local source=$1 build=$2
    emcmake cmake -S "$source" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
            -DYYJSON_BUILD_TESTS=OFF -DCMAKE_INSTALL_PREFIX="$webprefix" -Wno-dev --log-level=WARNING >/dev/null
    cmake --build "$build" -j "$(nproc)" >/dev/null
    cmake --install "$build" >/dev/null
}

build_web_libraries() {
    [ -f "$webprefix/.complete" ] && return
    say "building raylib 6.0 and yyjson 0.10 for the web into $webprefix"
    local work
    work=$(mktemp -d)
    trap 'rm -rf "$work"' RETURN
    unpack_libraries "$work"
    stage "building raylib 6.0 for the web" build_web_raylib "$work/raylib-6.0+ds"
    stage "building yyjson 0.10 for the web" build_web_yyjson "$work/yyjson" "$work/yyjson-build"
    touch "$webprefix/.complete"
}

configure_web() {
    emcmake cmake -S "$root" -B "$root/build-web" -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$webprefix" \
            -DCMAKE_FIND_ROOT_PATH="$webprefix" --log-level=WARNING "$@"
}

package_web() {
    local zip=$root/build-web/vellmoran-web.zip
    rm -f "$zip"
    (cd "$root/build-web" && zip -q -9 "$zip" index.html vellmoran.js vellmoran.wasm vellmoran.data)
    say "$(du -k "$zip" | cut -f1) KB: build-web/vellmoran-web.zip"
}

serve_web() {
    local port=${PORT:-8080}
    say "serving build-web/ at http://127.0.0.1:$port/ (Ctrl+C stops it)"
    exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$root/build-web"
}

stage "checking the web build's system packages" install_packages --no-install-recommends "${packages[@]}"
if [ -n "$tests" ]; then
    stage "checking the browser tests' system packages" install_packages "${testpackages[@]}"
    # The desktop build's start frame is the browser's reference picture.
    stage "setting up the desktop build and its tests" "$root/scripts/setup.sh" tests
else
    stage "setting up the desktop build, whose resources the page preloads" "$root/scripts/setup.sh"
fi
webprefix=$cache/deps/web_raylib-6.0+ds_yyjson-0.10.0+ds_emscripten-$(emscripten_version)
build_web_libraries
stage "configuring build-web" configure_web -DVELLMORAN_TESTS="$([ -n "$tests" ] && echo ON || echo OFF)"
stage "building build-web" cmake --build "$root/build-web" -j "$(nproc)"
stage "packing build-web/vellmoran-web.zip" package_web
if [ -n "$serve" ]; then serve_web; fi
if [ -n "$bench" ]; then stage "benchmarking the page" /usr/bin/python3 "$root/bench/web/web_bench.py" "$root/build-web"; fi
