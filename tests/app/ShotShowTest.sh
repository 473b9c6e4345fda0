#!/bin/sh
# `lockwise shot --show PANEL`: the panel is shown by the game in the scene
# (the test level laid over the shipped content), so the picture differs
# from the scene alone; a name that is no panel is refused.
# Usage: ShotShowTest.sh <path of lockwise> <source tree>
set -u
bin=$1
src=$2
. "$(dirname "$0")/RunLockwise.sh"

content level "$src/tests/data/level"
common="--resources $dir/level --screen 160x284 --frames 40 --data-dir $dir/data"
run 0 'wrote' shot Level1 $common --out "$dir/level.png"
run 0 'wrote' shot Level1 $common --show SetUpPanel --out "$dir/setup.png"
cmp -s "$dir/level.png" "$dir/setup.png" && fail "the settings panel did not show"
run 1 'no panel "Nowhere"' shot Level1 $common --show Nowhere --out "$dir/none.png"
[ -e "$dir/none.png" ] && fail "a picture without the panel was written"
exit 0
