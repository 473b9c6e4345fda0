#!/bin/sh
# An installed lockwise runs from any folder on the content installed beside
# it (not on the source tree it was built from), keeps to its exit codes, and
# comes with its desktop entry and icon.
# Usage: InstallTest.sh <cmake> <build folder>
set -u
cmake=$1 build=$2
. "$(dirname "$0")/RunLockwise.sh"
prefix=$dir/prefix
bin=$prefix/bin/lockwise

"$cmake" --install "$build" --prefix "$prefix" >"$dir/install.log" 2>&1 ||
  fail "install: $(cat "$dir/install.log")"
for f in bin/lockwise share/applications/lockwise.desktop \
  share/icons/hicolor/scalable/apps/lockwise.svg share/lockwise/Resources/Scenes/FsmRoom.scene.json; do
  [ -f "$prefix/$f" ] || fail "$f was not installed"
done
grep -q '^Icon=lockwise$' "$prefix/share/applications/lockwise.desktop" || fail "the desktop entry names no icon"

# A scene only the installed content has: it renders only from that content.
scenes=$prefix/share/lockwise/Resources/Scenes
cp "$scenes/FsmRoom.scene.json" "$scenes/InstalledOnly.scene.json"

mkdir "$dir/elsewhere"
cd "$dir/elsewhere" || fail "no folder to run in"
unset LOCKWISE_RESOURCES
shot="--screen 36x64 --data-dir $dir/data"
for scene in FsmRoom InstalledOnly; do
  run 0 "^wrote $scene.png\$" shot "$scene" --out "$scene.png" $shot
  [ "$(head -c 4 "$scene.png" | tail -c 3)" = PNG ] || fail "$scene.png is not a PNG file"
done

run 0 '^lockwise [0-9]' --version
run 0 'decode <file>' save --help
run 2 '^lockwise shot: --out is required' shot FsmRoom $shot
run 1 'NoSuchScene' shot NoSuchScene --out none.png $shot
# The environment's content folder comes before the installed one.
LOCKWISE_RESOURCES=$dir/elsewhere run 1 'SortingLayers' shot FsmRoom --out none.png $shot
[ -e none.png ] && fail "a failed shot wrote its picture"
echo "ok"
