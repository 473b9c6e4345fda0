#!/bin/sh
# Makes the small sounds under Resources/Audio/ with sox (mono, 22.05 kHz,
# Ogg Vorbis at the lowest quality). Run from anywhere; the files are
# committed, so this is only needed to change them.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
out="$root/Resources/Audio"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT INT TERM
mkdir -p "$out/AnimDemo"

rate=22050
# ogg OUTPUT INPUT...: concatenates the inputs into OUTPUT.
ogg() { o=$1; shift; sox "$@" -C 0 "$o"; }

# A plucked note: note name, length in seconds, output.
note() { sox -n -r $rate -c 1 "$3" synth "$2" pluck "$1" fade 0 "$2" 0.15 vol 0.6; }

# bgm1: a slow arpeggio over four bars that loops cleanly (4.8 s).
i=0
for n in C3 G3 E4 G3 A2 E3 C4 E3 F2 C3 A3 C3 G2 D3 B3 D3; do
  note "$n" 0.3 "$tmp/a$(printf %02d $i).wav"
  i=$((i + 1))
done
ogg "$out/bgm1.ogg" "$tmp"/a*.wav

# bgm2: another tune, for switching music (3.2 s).
i=0
for n in D3 A3 F4 A3 B2 F3 D4 F3; do
  note "$n" 0.4 "$tmp/b$(printf %02d $i).wav"
  i=$((i + 1))
done
ogg "$out/bgm2.ogg" "$tmp"/b*.wav

# click: a short tick for buttons (0.08 s).
sox -n -r $rate -c 1 "$tmp/click.wav" synth 0.08 sine 1800 fade 0 0.08 0.07 vol 0.5
ogg "$out/click.ogg" "$tmp/click.wav"

# AnimDemo/hum: a soft hum that loops (2 s, whole periods of 110 Hz and of the tremolo).
sox -n -r $rate -c 1 "$tmp/hum.wav" synth 2 sine 110 tremolo 2 40 vol 0.4
ogg "$out/AnimDemo/hum.ogg" "$tmp/hum.wav"

# AnimDemo/chime: a bell-like one-shot (0.9 s).
sox -n -r $rate -c 1 "$tmp/chime1.wav" synth 0.9 sine 880 fade q 0.005 0.9 0.85 vol 0.5
sox -n -r $rate -c 1 "$tmp/chime2.wav" synth 0.9 sine 1320 fade q 0.005 0.9 0.85 vol 0.25
sox -m "$tmp/chime1.wav" "$tmp/chime2.wav" "$tmp/chime.wav"
ogg "$out/AnimDemo/chime.ogg" "$tmp/chime.wav"

ls -l "$out" "$out/AnimDemo"
