#!/usr/bin/env bash
# Plays every shipped demo room back to back for N rounds (default 10) in one
# headless process and prints the resident memory and the counts of what is
# alive between rooms.
#   tools/soak.sh [--rounds N]
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset release >/dev/null
cmake --build --preset release --target stress_soak
SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy build/release/bench/stress/stress_soak "$@"
