#!/bin/sh
# `lockwise lint` on the shipped content, on the shipped content with the
# test level laid over it (both clean: exit 0, warnings only), and on a
# folder with errors (exit 1, each finding on its own line).
# Usage: LintTest.sh <path of lockwise> <source tree>
set -u
bin=$1
src=$2
. "$(dirname "$0")/RunLockwise.sh"

# Every line is a finding; any that is not a warning fails the content.
only_warnings() {
  if grep -v -- ': warning: ' "$dir/output"; then fail "$1: lines that are not warnings"; fi
}

run 0 '' lint --resources "$src/Resources"
only_warnings Resources

content level "$src/tests/data/level"
run 0 '' lint --resources "$dir/level"
only_warnings "Resources with the test level"
grep -q 'Level1' "$dir/output" && fail "the test level's scene was not found: $(cat "$dir/output")"

cp -R "$src/tests/data/lint/base" "$dir/broken"
cp -R "$src/tests/data/lint/fsm/." "$dir/broken/"
run 1 "^Scenes/Machines.scene.json: object 'Lamp': field 'Fsm.states\[Lost\]': state \"Lost\" cannot be reached" \
  lint --resources "$dir/broken"
[ "$(grep -c -v ': warning: ' "$dir/output")" -eq 4 ] || fail "broken: not four errors: $(cat "$dir/output")"

LOCKWISE_RESOURCES="$dir/broken" run 1 'nothing sends event "ON"' lint

run 1 "the content folder \"$dir/nowhere\" is not a folder" lint --resources "$dir/nowhere"

# Clean content prints nothing: the base folder with the scenes the game loads
# by name and without the item nothing gives.
cp -R "$src/tests/data/lint/base" "$dir/clean"
cp -R "$src/tests/data/lint/clean/." "$dir/clean/"
run 0 '' lint --resources "$dir/clean"
[ -s "$dir/output" ] && fail "clean content printed: $(cat "$dir/output")"
exit 0
