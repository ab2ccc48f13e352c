#!/usr/bin/env bash
# Sets up what is missing, builds the game, and starts it with the repository as its working
# directory, where res/ is and where save.cfg and tilemap.bmp are written. Only what the game
# needs is installed and built; the tests' tools come with scripts/test.sh.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
start=$SECONDS
"$root/scripts/setup.sh"
echo "play: set up in $((SECONDS - start)) s; starting the game"
cd "$root"
exec "$root/build/vellmoran"
