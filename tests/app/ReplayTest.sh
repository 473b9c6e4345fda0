#!/bin/sh
# `lockwise play --record` and `--replay` through the binary: a recorded
# session replays to the same end state; the FsmRoom play-through replays as
# recorded, and without its last tap it is reported as different; so do the
# test level's play-throughs, each from a fresh data folder; damaged replay
# files are refused with the file and line.
# Usage: ReplayTest.sh <path of lockwise> <FsmRoom replay file> <source tree>
set -u
bin=$1
playthrough=$2
src=$3
. "$(dirname "$0")/RunLockwise.sh"

run 0 '' play --headless --frames 30 --scene FsmRoom --screen 320x568 --lang ja --data-dir "$dir/data" \
  --record "$dir/idle.jsonl"
head -n 1 "$dir/idle.jsonl" | grep -q '"language":"ja".*"scene":"FsmRoom".*"screen":\[320,568\]' ||
  fail "the header does not hold the session's settings: $(head -n 1 "$dir/idle.jsonl")"
tail -n 1 "$dir/idle.jsonl" | grep -q '^{"digest":"[0-9a-f]\{16\}","end":30}$' ||
  fail "the end line is not the frame and digest: $(tail -n 1 "$dir/idle.jsonl")"
run 0 '' play --headless --data-dir "$dir/data" --replay "$dir/idle.jsonl"

run 0 '' play --headless --data-dir "$dir/data" --replay "$playthrough"
# Without the last touch down and up (the second tap on the star).
downs=$(grep -c '"phase":"began"' "$playthrough")
[ "$downs" -gt 1 ] || fail "the play-through has $downs taps"
awk -v n="$downs" '/"phase":"began"/ { if (++d == n) next } /"phase":"ended"/ { if (++u == n) next } { print }' \
  "$playthrough" >"$dir/one-tap-less.jsonl"
[ "$(wc -l <"$dir/one-tap-less.jsonl")" -eq "$(($(wc -l <"$playthrough") - 2))" ] || fail "no tap was removed"
run 1 'the replay ended differently' play --headless --data-dir "$dir/data" --replay "$dir/one-tap-less.jsonl"

# The test level's runs, on the shipped content with the level laid over it.
content level "$src/tests/data/level"
for run in Level1Win Level1Coins Level1Lose; do
  run 0 '' play --headless --data-dir "$dir/$run" --resources "$dir/level" --replay "$src/tests/play/$run.replay.jsonl"
done
run 0 '' play --headless --data-dir "$dir/launch" --replay "$src/tests/play/Launch.replay.jsonl"
# The winning run without its last finger lift (the key let go over the drawer).
win="$src/tests/play/Level1Win.replay.jsonl"
last=$(grep -n '"phase":"ended"' "$win" | tail -n 1 | cut -d: -f1)
sed "${last}d" "$win" >"$dir/no-release.jsonl"
run 1 'the replay ended differently' \
  play --headless --data-dir "$dir/no-release" --resources "$dir/level" --replay "$dir/no-release.jsonl"

# Damaged files: the message names the file and line; nothing crashes.
head -n 1 "$playthrough" >"$dir/no-end.jsonl"
run 1 "no-end.jsonl:1: the end line is missing" play --headless --replay "$dir/no-end.jsonl"
{ head -n 1 "$playthrough"; echo '{"frame":3,"touch":{"finger":0,"phase":"began","x":1e999,"y":1}}'; } >"$dir/huge.jsonl"
run 1 "huge.jsonl:2: number overflow" play --headless --replay "$dir/huge.jsonl"
mkfifo "$dir/fifo"
run 1 'is not a regular file' play --headless --replay "$dir/fifo"
run 1 'cannot open' play --headless --replay "$dir/missing.jsonl"
run 2 '--scene excludes --replay' play --headless --replay "$playthrough" --scene Welcome
