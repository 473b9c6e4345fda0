#!/usr/bin/env bash
# Builds the release preset and runs every benchmark.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release
for b in build/release/bench/bench_*; do
  echo "== $(basename "$b")"
  "$b" "$@"
done
