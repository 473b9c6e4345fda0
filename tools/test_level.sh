#!/usr/bin/env bash
# Plays the test level (tests/data/level, not shipped) in a window: the shipped
# content with the level laid over it, copied into a temporary folder, and the
# game started in its scene. Extra options go to `lockwise play`.
#   tools/test_level.sh [--screen 360x640] [--headless --frames N]
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset release >/dev/null
cmake --build --preset release --target lockwise
content=$(mktemp -d /tmp/lockwise-test-level-XXXXXX)
trap 'rm -rf "$content"' EXIT
cp -r Resources/. "$content"
cp -r tests/data/level/. "$content"
build/release/lockwise play --resources "$content" --scene Level1 "$@"
