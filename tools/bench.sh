#!/usr/bin/env bash
# Builds the release preset and runs every benchmark; arguments go to each
# benchmark binary. With --summary (first argument) the binaries' output goes
# to build/release/bench-results/ (JSON and logs) and one table of the speed
# goals is printed instead (tools/bench_summary.py).
set -euo pipefail
cd "$(dirname "$0")/.."
summary=0
if [[ ${1:-} == --summary ]]; then
  summary=1
  shift
fi
tools/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release
if ((summary)); then
  out=build/release/bench-results
  rm -rf "$out"
  mkdir -p "$out"
  for b in build/release/bench/bench_*; do
    name=$(basename "$b")
    echo "running $name" >&2
    "$b" --benchmark_format=json "$@" >"$out/$name.json" 2>"$out/$name.log" ||
      echo "$name failed, see $out/$name.log" >&2
  done
  python3 tools/bench_summary.py Resources "$out"/*.json
  exit 0
fi
for b in build/release/bench/bench_*; do
  echo "== $(basename "$b")"
  "$b" "$@"
done
