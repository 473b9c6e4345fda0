#!/usr/bin/env python3
"""Fails when a source file includes a header its folder may not use.

    check_layers.py --rules tools/layers.txt --root <source dir> [--stamp F] DIR...

Checks every .h/.cpp below each DIR (relative to --root). The rules file names
each folder and the folders it may include; a folder may also include what
those may include, so the rules form layers and must not loop. A folder covers
its subfolders, except a top folder (a name without '/'), which covers only
the files directly in it. "sdl: FOLDER..." names the folders that may include
<SDL...> headers. "allow FILE HEADER" lets one file include one header the
rules refuse (a known exception, each with its reason beside it).
Prints "file:line: <folder> may not include <header>" and exits 1 on any.
"""

import argparse
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def parse_rules(path):
    deps, sdl, allowed, errors = {}, set(), set(), []
    with open(path, encoding="utf-8") as f:
        for n, raw in enumerate(f, 1):
            line = raw.split("#", 1)[0].strip()
            if not line:
                continue
            if line.startswith("allow "):
                parts = line.split()
                if len(parts) != 3:
                    errors.append(f"{path}:{n}: allow takes a file and a header")
                else:
                    allowed.add((parts[1], parts[2]))
                continue
            name, sep, rest = line.partition(":")
            if not sep:
                errors.append(f"{path}:{n}: expected 'folder: folders it may include'")
                continue
            if name.strip() == "sdl":
                sdl.update(rest.split())
            else:
                deps[name.strip()] = rest.split()
    for name, uses in deps.items():
        for u in uses:
            if u not in deps:
                errors.append(f"{path}: {name} names {u}, which has no rule")
    for name in sorted(sdl - deps.keys()):
        errors.append(f"{path}: sdl names {name}, which has no rule")
    return deps, sdl, allowed, errors


def reachable(deps):
    """Each folder's transitive uses; a loop in the rules is an error."""
    closure, errors, state = {}, [], {}

    def visit(name, trail):
        if state.get(name) == "done":
            return closure[name]
        if state.get(name) == "open":
            loop = trail[trail.index(name):] + [name]
            errors.append("the rules loop: " + " -> ".join(loop))
            return set()
        state[name] = "open"
        seen = set()
        for u in deps[name]:
            seen.add(u)
            seen |= visit(u, trail + [name])
        state[name] = "done"
        closure[name] = seen
        return seen

    for name in deps:
        visit(name, [])
    return closure, errors


def folder_of(path, deps):
    """The rule folder covering a file path ('engine/core/Object.h'), or None."""
    d = os.path.dirname(path)
    probe = d
    while probe:
        if probe in deps:
            if probe == d or "/" in probe:
                return probe
            return None  # a top folder covers only its own files
        probe = os.path.dirname(probe)
    return None


def check_file(root, rel, deps, closure, sdl, allowed):
    problems = []
    tops = {name.split("/", 1)[0] for name in deps}
    own = folder_of(rel, deps)
    if own is None:
        return [f"{rel}:1: folder {os.path.dirname(rel)} has no rule in the layers file"]
    with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as f:
        for n, line in enumerate(f, 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            kind, header = m.groups()
            if (rel, header) in allowed:
                continue
            if kind == "<":
                if header.startswith("SDL") and own not in sdl:
                    problems.append(f"{rel}:{n}: {own} may not include <{header}>")
                continue
            if "/" not in header:
                continue  # beside the file
            target = header
            if header.startswith("."):
                target = os.path.normpath(os.path.join(os.path.dirname(rel), header))
            if target.split("/", 1)[0] not in tops:
                continue  # not ours
            theirs = folder_of(target, deps)
            if theirs is None:
                problems.append(f"{rel}:{n}: {header} lies in a folder without a rule")
            elif theirs != own and theirs not in closure[own]:
                problems.append(f"{rel}:{n}: {own} may not include {header}")
    return problems


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--rules", required=True)
    ap.add_argument("--root", required=True)
    ap.add_argument("--stamp")
    ap.add_argument("dirs", nargs="+")
    args = ap.parse_args()

    deps, sdl, allowed, errors = parse_rules(args.rules)
    closure = {}
    if not errors:
        closure, errors = reachable(deps)
    if not errors:
        for d in args.dirs:
            for base, subdirs, files in os.walk(os.path.join(args.root, d)):
                subdirs.sort()
                for name in sorted(files):
                    if name.endswith((".h", ".cpp")):
                        rel = os.path.relpath(os.path.join(base, name), args.root)
                        rel = rel.replace(os.sep, "/")
                        errors += check_file(args.root, rel, deps, closure, sdl, allowed)
    for e in errors:
        print(e, file=sys.stderr)
    if errors:
        return 1
    if args.stamp:
        with open(args.stamp, "w", encoding="utf-8") as f:
            f.write("ok\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
