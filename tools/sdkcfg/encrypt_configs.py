#!/usr/bin/env python3
"""Enciphers the plugin SDK configurations for shipping.

Reads the readable sources beside this script (TBADSCfg.json,
TBAnalyticsCfg.json, TBOtherSDKCfg.json) and writes Resources/<name>.bytes,
enciphered with the game's XXTEA (length word appended, key cut or padded
to 16 bytes) under the launch key from Resources/LWServiceSettings.json.

    tools/sdkcfg/encrypt_configs.py            # writes the three files
    tools/sdkcfg/encrypt_configs.py --check    # fails if one is stale
"""

import argparse
import json
import pathlib
import struct
import sys

HERE = pathlib.Path(__file__).resolve().parent
RESOURCES = HERE.parent.parent / "Resources"
NAMES = ("TBADSCfg", "TBAnalyticsCfg", "TBOtherSDKCfg")
DELTA = 0x9E3779B9
MASK = 0xFFFFFFFF


def to_words(data, include_length):
    padded = data + b"\0" * (-len(data) % 4)
    words = list(struct.unpack("<%dI" % (len(padded) // 4), padded))
    if include_length:
        words.append(len(data))
    return words


def fix_key(key):
    return to_words((key + b"\0" * 16)[:16], False)


def encipher(v, k):
    n = len(v) - 1
    if n < 1:
        return v
    rounds = 6 + 52 // (n + 1)
    total = 0
    z = v[n]
    for _ in range(rounds):
        total = (total + DELTA) & MASK
        e = (total >> 2) & 3
        for p in range(n + 1):
            y = v[(p + 1) % (n + 1)]
            mx = ((((z >> 5) ^ (y << 2)) & MASK) + (((y >> 3) ^ (z << 4)) & MASK)) & MASK
            mx ^= ((total ^ y) + (k[(p & 3) ^ e] ^ z)) & MASK
            v[p] = (v[p] + mx) & MASK
            z = v[p]
    return v


def encrypt(data, key):
    if not data:
        return data
    words = encipher(to_words(data, True), fix_key(key))
    return struct.pack("<%dI" % len(words), *words)


def launch_key():
    settings = json.loads((RESOURCES / "LWServiceSettings.json").read_text(encoding="utf-8"))
    key = settings.get("m_LaunchKey", "")
    if not key:
        sys.exit("LWServiceSettings.json has no m_LaunchKey")
    return key.encode("utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="only check the shipped files")
    args = parser.parse_args()
    key = launch_key()
    stale = []
    for name in NAMES:
        source = (HERE / (name + ".json")).read_bytes()
        json.loads(source)  # a config that is not JSON is a mistake here
        out = RESOURCES / (name + ".bytes")
        data = encrypt(source, key)
        if args.check:
            if not out.exists() or out.read_bytes() != data:
                stale.append(out.name)
        else:
            out.write_bytes(data)
            print("wrote", out.relative_to(RESOURCES.parent))
    if stale:
        sys.exit("stale: " + ", ".join(stale) + " (run tools/sdkcfg/encrypt_configs.py)")


if __name__ == "__main__":
    main()
