#!/usr/bin/env bash
# Cold start to the first headless frame: `lockwise play --headless --frames 1`
# from process start to exit, timed by hyperfine on the release build.
#   tools/cold_start.sh [runs]    (default 30; the release build must exist)
# Prints one line: cold_start_ms median=... mean=... min=... max=... runs=N
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-30}
binary=build/release/lockwise
command -v hyperfine >/dev/null || { echo "hyperfine is missing (tools/setup.sh installs it)" >&2; exit 1; }
[[ -x $binary ]] || { echo "$binary is missing: cmake --build --preset release" >&2; exit 1; }
csv=$(mktemp)
trap 'rm -f "$csv"' EXIT
hyperfine -N --warmup 3 --runs "$runs" --export-csv "$csv" \
  "$binary play --headless --frames 1" >/dev/null
# command,mean,stddev,median,user,system,min,max (seconds)
awk -F, -v runs="$runs" 'NR == 2 {
  printf "cold_start_ms median=%.1f mean=%.1f min=%.1f max=%.1f runs=%d\n",
         $4 * 1000, $2 * 1000, $7 * 1000, $8 * 1000, runs }' "$csv"
