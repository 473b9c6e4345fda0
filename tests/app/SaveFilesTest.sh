#!/bin/sh
# The lockwise binary on save files that are not what they should be:
# `lockwise save` ends every failure with a message and exit 1 and never
# blocks; `lockwise play` starts from the backup beside a damaged save.
# Usage: SaveFilesTest.sh <path of lockwise>
set -u
bin=$1
. "$(dirname "$0")/RunLockwise.sh"

mkfifo "$dir/fifo"
mkdir "$dir/folder"
for f in "$dir/fifo" "$dir/folder" /dev/zero; do
  run 1 '^lockwise save: .* is not a regular file$' save decode "$f"
  run 1 '^lockwise save: .* is not a regular file$' save encode "$f" --out "$dir/out"
done
[ -e "$dir/out" ] && fail "a refused encode wrote its output"

good='{"IsFirst":false,"IsGuide":true,"SoundVolume":25,"IsSound":false,"Levels":{"s1":{"ID":"s1","Type":2,"IsTip":true,"IsAnswer":false}},"Achievements":[]}'
huge='{"IsFirst":false,"IsGuide":true,"SoundVolume":1e999,"IsSound":false,"Levels":{},"Achievements":[]}'
printf '%s' "$good" >"$dir/good.json"
printf '%s' "$huge" >"$dir/huge.json"
run 1 "huge.json: number overflow parsing '1e999'" save encode "$dir/huge.json" --out "$dir/out"

# A damaged save (a number beyond a double; a FIFO) beside a good backup.
for damage in huge fifo; do
  data="$dir/data-$damage"
  mkdir "$data"
  run 0 '' save encode "$dir/good.json" --out "$data/UserData.tamber.bak"
  if [ "$damage" = huge ]; then
    run 0 '' save encode "$dir/huge.json" --out "$data/UserData.tamber" --raw
  else
    mkfifo "$data/UserData.tamber"
  fi
  run 0 'restored from the backup' play --headless --frames 5 --data-dir "$data"
  [ -e "$data/UserData.tamber.broken-1" ] || fail "$damage: the damaged save was not kept aside"
  timeout 60 "$bin" save decode "$data/UserData.tamber" >"$dir/decoded" || fail "$damage: no save after play"
  [ "$(cat "$dir/decoded")" = "$good" ] || fail "$damage: play did not start from the backup: $(cat "$dir/decoded")"
done
echo "ok"
