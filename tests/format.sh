#!/usr/bin/env bash
# Fails when a C++ file of the game, its tools, tests or benchmarks strays from .clang-format,
# naming the files; `clang-format -i` on them puts them right.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files 'src/*.cpp' 'src/*.h' 'tools/*.cpp' 'tools/*.h' 'tests/*.cpp' 'tests/*.h' \
                                  'bench/*.cpp' 'bench/*.h')
[ ${#files[@]} -gt 0 ] || { echo "format: no files found"; exit 1; }
clang-format --dry-run -Werror "${files[@]}"
echo "format: ${#files[@]} files follow .clang-format"
