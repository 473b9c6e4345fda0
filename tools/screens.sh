#!/usr/bin/env bash
# Renders every shipped screen in the game's five languages into
# docs/screens/<screen>-<lang>.png and writes the index docs/screens/README.md:
#   - every scene of Resources/Scenes;
#   - every panel: a prefab under Resources/ whose root fills the screen. A panel
#     the game registers (TipPanel, SetUpPanel, ...) is shown by the game
#     itself over the test level (tests/data/level), as a player meets it;
#     any other is drawn as authored in the game's UI canvas.
# Pictures are taken at the design screen (or --screen) and kept small:
# scaled to half size, 256-colour palette.
#   tools/screens.sh [--bin build/release/lockwise] [--screen 640x1136] [--out docs/screens] [--full]
# --full keeps the pictures at the screen's size (to look at, not to commit).
set -euo pipefail
cd "$(dirname "$0")/.."

bin=""
screen=640x1136
out=docs/screens
full=0
while [ $# -gt 0 ]; do
  case "$1" in
    --bin) bin=$2; shift 2 ;;
    --screen) screen=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    --full) full=1; shift ;;
    -h|--help) sed -n '2,12p' "$0"; exit 0 ;;
    *) echo "screens.sh: unknown option $1" >&2; exit 2 ;;
  esac
done
if [ -z "$bin" ]; then
  cmake --preset release >/dev/null
  cmake --build --preset release --target lockwise >/dev/null
  bin=build/release/lockwise
fi
command -v convert >/dev/null || { echo "screens.sh: needs ImageMagick (convert)" >&2; exit 1; }

content=$(mktemp -d /tmp/lockwise-screens-XXXXXX)
trap 'rm -rf "$content"' EXIT
cp -r Resources/. "$content/res"
cp -r tests/data/level/. "$content/res"
mkdir -p "$out"
rm -f "$out"/*.png

langs="en zh-cn zh-hk jp ko"
device_lang() { [ "$1" = jp ] && echo ja || echo "$1"; }

# Frame 90: panels have popped open and tweens have settled.
shoot() {  # name lang scene [shot options...]
  local name=$1 lang=$2 scene=$3
  shift 3
  local png="$content/shot.png" data="$content/data-$name-$lang"
  if ! "$bin" shot "$scene" "$@" --resources "$content/res" --lang "$(device_lang "$lang")" --frames 90 \
      --screen "$screen" --data-dir "$data" --out "$png" >/dev/null 2>"$content/err"; then
    return 1
  fi
  if [ "$full" = 1 ]; then
    cp "$png" "$out/$name-$lang.png"
  else
    convert "$png" -resize 50% -dither None -colors 256 "PNG8:$out/$name-$lang.png"
  fi
}

screens=()
for f in Resources/Scenes/*.scene.json; do
  name=$(basename "$f" .scene.json)
  for lang in $langs; do shoot "$name" "$lang" "$name"; done
  screens+=("$name")
done

# Prefabs whose root fills the screen are panels.
panels=$(python3 - <<'PY'
import glob, json, os
for f in sorted(glob.glob("Resources/**/*.prefab.json", recursive=True)):
    root = json.load(open(f, encoding="utf-8"))["objects"][0]
    r = root.get("rect", {})
    if r.get("anchorMin") == [0, 0] and r.get("anchorMax") == [1, 1] and \
       not any(c.get("type") == "Canvas" for c in root.get("components", [])):
        print(os.path.relpath(f, "Resources")[:-len(".prefab.json")])
PY
)
for path in $panels; do
  name=${path//\//_}  # a panel in a folder: Album/AlbumPanel -> Album_AlbumPanel
  for lang in $langs; do
    if ! shoot "$name" "$lang" Level1 --show "$path"; then
      if ! grep -q 'no panel' "$content/err"; then cat "$content/err" >&2; exit 1; fi
      # Not a panel the game registers: drawn as authored in a canvas of its own.
      host="Shot_$name"
      cat > "$content/res/Scenes/$host.scene.json" <<JSON
{ "objects": [
  { "id": "cam", "name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
    "components": [ { "type": "Camera", "orthographicSize": 5.68, "backgroundColor": "#1B2330" } ] },
  { "name": "Canvas", "rect": {},
    "components": [
      { "type": "Canvas", "renderMode": "ScreenSpaceCamera", "worldCamera": { "ref": "cam" }, "sortingLayer": "TBUILayer" },
      { "type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [640, 1136] },
      { "type": "TBCanvasMatch" } ],
    "children": [ { "prefab": "$path" } ] } ] }
JSON
      shoot "$name" "$lang" "$host" || { cat "$content/err" >&2; exit 1; }
    fi
  done
  screens+=("$name")
done

{
  echo "# Screens"
  echo
  echo "Every scene and panel of the game in its five languages, at $screen"
  echo "(pictures at half size). Made by \`tools/screens.sh\`; run it again after"
  echo "a screen changes or a new one lands. Panels the game registers are shown"
  echo "by the game over the test level (tests/data/level); other panels as authored."
  echo
  echo "| Screen | en | zh-cn | zh-hk | jp | ko |"
  echo "|---|---|---|---|---|---|"
  for name in "${screens[@]}"; do
    row="| $name |"
    for lang in $langs; do row="$row ![$name $lang]($name-$lang.png) |"; done
    echo "$row"
  done
} > "$out/README.md"
echo "screens.sh: ${#screens[@]} screens in $out"
