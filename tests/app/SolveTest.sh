#!/bin/sh
# `lockwise solve` through the binary: every shipped level whose scene exists
# and the test level are proved winnable and their walkthroughs check; the
# solution's replay file plays back; the fixtures of tests/data/solver give a
# soft-lock with its path, "cannot be searched" and the loader's message.
# Usage: SolveTest.sh <path of lockwise> <source tree>
set -u
bin=$1
src=$2
. "$(dirname "$0")/RunLockwise.sh"

content shipped ''
for pair in $(sed -n 's/.*"ID": *"\([^"]*\)", *"Path": *"\([^"]*\)".*/\1:\2/p' "$src/Resources/Configs/LevelCfg.json"); do
  id=${pair%%:*} scene=${pair#*:}
  [ -f "$dir/shipped/Scenes/$scene.scene.json" ] || continue
  run 0 "$id: proved" solve "$id" --prove --walkthrough --resources "$dir/shipped" --out "$dir/$id.jsonl"
done

content level "$src/tests/data/level"
run 0 's1: walkthrough: checks' solve s1 --prove --walkthrough --stats --resources "$dir/level" --out "$dir/s1.jsonl"
grep -q 's1: proved: [0-9]* reachable states, 0 soft-locked' "$dir/output" || fail "s1 not proved: $(cat "$dir/output")"
grep -q 's1: stats: solution 8 actions' "$dir/output" || fail "s1 stats: $(cat "$dir/output")"
run 0 '' play --replay "$dir/s1.jsonl" --headless --resources "$dir/level" --data-dir "$dir/data"
run 0 '"won": true' solve s1 --json --resources "$dir/level"
# Without --out the replay file is what comes out on stdout.
"$bin" solve s1 --resources "$dir/level" 2>/dev/null >"$dir/stdout.jsonl" || fail "solve s1 to stdout"
head -1 "$dir/stdout.jsonl" | grep -q '"scene":"Level1"' || fail "stdout is no replay: $(head -2 "$dir/stdout.jsonl")"

content softlock "$src/tests/data/solver/softlock"
run 1 's2: soft-lock: after tap Key, confirm the item, tap Lever the level cannot be won' \
  solve s2 --prove --resources "$dir/softlock" --out "$dir/s2.jsonl"

content nowin "$src/tests/data/solver/nowin"
run 1 's2: cannot be searched: no state machine of scene Level2 has an LWGameWin action' \
  solve s2 --resources "$dir/nowin"

content broken "$src/tests/data/solver/broken"
run 1 "Scenes/Level2.scene.json: object 'Drawer': field 'BoxCollider2D.sise': unknown field" \
  solve s2 --resources "$dir/broken"

run 0 'solve' --help
exit 0
