#!/usr/bin/env bash
# Kills a saving writer process N times (default 1000) and reports the kills,
# the unreadable saves and the lost updates (both must be 0).
#   tools/killtest.sh [--kills N] [--seed S]
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset release >/dev/null
cmake --build --preset release --target stress_killtest
build/release/bench/stress/stress_killtest "$@"
