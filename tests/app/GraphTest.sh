#!/bin/sh
# `lockwise graph` through the binary: the test level drawn as SVG by
# Graphviz and written as dot text; without dot on PATH a clear error (and
# the dot text still works); a scene that does not load is refused with the
# loader's message; a file name that is neither .svg nor .dot is refused.
# Usage: GraphTest.sh <path of lockwise> <source tree>
set -u
bin=$1
src=$2
. "$(dirname "$0")/RunLockwise.sh"

content level "$src/tests/data/level"

command -v dot >/dev/null || fail "Graphviz's dot is not installed (tools/setup.sh installs it)"
run 0 '' graph Level1 --out "$dir/level1.svg" --resources "$dir/level"
grep -q '<svg' "$dir/level1.svg" || fail "no SVG written: $(head -c 200 "$dir/level1.svg")"
grep -q '<title>Level1</title>' "$dir/level1.svg" || fail "the SVG is not the graph of Level1"

run 0 '' graph Level1 --out "$dir/level1.dot" --resources "$dir/level"
head -n 1 "$dir/level1.dot" | grep -q '^digraph "Level1" {$' || fail "not dot text: $(head -n 1 "$dir/level1.dot")"
grep -q 'label="drop on Drawer (used up)"' "$dir/level1.dot" || fail "the key's drop on the drawer is missing"

# PATH without dot (only what run itself needs): the SVG cannot be drawn,
# the dot text still can.
mkdir "$dir/nodot"
for tool in timeout grep cat; do ln -s "$(command -v "$tool")" "$dir/nodot/$tool"; done
path=$PATH
PATH="$dir/nodot"
run 1 'Graphviz.s "dot" is not on PATH' graph Level1 --out "$dir/none.svg" --resources "$dir/level"
run 0 '' graph Level1 --out "$dir/nodot.dot" --resources "$dir/level"
PATH=$path
[ -e "$dir/none.svg" ] && fail "an SVG was written without dot"
cmp -s "$dir/level1.dot" "$dir/nodot.dot" || fail "the dot text differs without dot on PATH"

cp -R "$src/tests/data/lint/base" "$dir/broken"
cp -R "$src/tests/data/lint/loader/." "$dir/broken/"
run 1 "^lockwise graph: Scenes/Broken.scene.json: object 'Crate': unknown component type \"NoSuchComponent\"" \
  graph Broken --out "$dir/broken.svg" --resources "$dir/broken"
run 1 'missing resource "Scenes/Nowhere"' graph Nowhere --out "$dir/nowhere.svg" --resources "$dir/level"
run 1 'refused unsafe path' graph ../Configs/LevelCfg --out "$dir/outside.dot" --resources "$dir/level"
run 2 "ends neither in .svg nor in .dot" graph Level1 --out "$dir/level1.png" --resources "$dir/level"
exit 0
