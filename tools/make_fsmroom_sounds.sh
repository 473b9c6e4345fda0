#!/bin/sh
# Makes the sounds of the FsmRoom demo under Resources/Audio/FsmRoom/ with
# sox (mono, 22.05 kHz, Ogg Vorbis at the lowest quality). The files are
# committed; run this only to change them.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
out="$root/Resources/Audio/FsmRoom"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT INT TERM
mkdir -p "$out"

rate=22050
ogg() { o=$1; shift; sox "$@" -C 0 "$o"; }

# switch: the clack of a wall switch, a low knock under a short click (0.12 s).
sox -n -r $rate -c 1 "$tmp/s1.wav" synth 0.12 sine 220 fade q 0.002 0.12 0.1 vol 0.5
sox -n -r $rate -c 1 "$tmp/s2.wav" synth 0.12 square 2400 fade q 0.001 0.03 0.025 vol 0.15
sox -m "$tmp/s1.wav" "$tmp/s2.wav" "$tmp/switch.wav"
ogg "$out/switch.ogg" "$tmp/switch.wav"

# tick: a lock wheel turning one notch (0.06 s).
sox -n -r $rate -c 1 "$tmp/tick.wav" synth 0.06 pluck E6 fade 0 0.06 0.05 vol 0.5
ogg "$out/tick.ogg" "$tmp/tick.wav"

# unlock: a latch, then a rising major arpeggio (0.9 s).
sox -n -r $rate -c 1 "$tmp/u0.wav" synth 0.1 square 330 fade q 0.002 0.1 0.08 vol 0.25
for n in C5 E5 G5 C6; do
  sox -n -r $rate -c 1 "$tmp/u_$n.wav" synth 0.2 pluck "$n" fade 0 0.2 0.1 vol 0.5
done
ogg "$out/unlock.ogg" "$tmp/u0.wav" "$tmp/u_C5.wav" "$tmp/u_E5.wav" "$tmp/u_G5.wav" "$tmp/u_C6.wav"

# hum: the lit lamp, a soft mains hum that loops (1 s: whole periods of 100 Hz and the tremolo).
sox -n -r $rate -c 1 "$tmp/hum.wav" synth 1 sine 100 sine 200 tremolo 4 20 vol 0.15
ogg "$out/hum.ogg" "$tmp/hum.wav"

# slide: the view moving to the next stage, filtered noise that swells and fades (0.5 s).
sox -n -r $rate -c 1 "$tmp/slide.wav" synth 0.5 pinknoise lowpass 900 fade q 0.2 0.5 0.3 vol 0.5
ogg "$out/slide.ogg" "$tmp/slide.wav"

ls -l "$out"
