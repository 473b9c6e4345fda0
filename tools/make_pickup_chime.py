#!/usr/bin/env python3
"""Writes Resources/Audio/pickup.wav: the short two-note chime of a picked-up item.

    tools/make_pickup_chime.py [OUT]

Mono 16-bit 22050 Hz, 0.45 s: two bell-like notes a fifth apart, each a sine
with a soft octave partial and an exponential decay.
"""

import math
import os
import struct
import sys
import wave

RATE = 22050
LENGTH = 0.45
NOTES = [(0.0, 1318.5), (0.09, 1975.5)]  # (start s, Hz): E6 then B6


def sample(t):
    v = 0.0
    for start, freq in NOTES:
        d = t - start
        if d < 0:
            continue
        attack = min(1.0, d / 0.004)
        env = attack * math.exp(-d * 9.0)
        v += env * (math.sin(2 * math.pi * freq * d) + 0.25 * math.sin(4 * math.pi * freq * d))
    return v * 0.35


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "Resources", "Audio", "pickup.wav")
    n = int(RATE * LENGTH)
    fade = int(RATE * 0.02)
    frames = bytearray()
    for i in range(n):
        v = sample(i / RATE)
        if i > n - fade:
            v *= (n - i) / fade
        frames += struct.pack("<h", int(max(-1.0, min(1.0, v)) * 32767))
    with wave.open(out, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(frames))


if __name__ == "__main__":
    main()
