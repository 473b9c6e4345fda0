#!/usr/bin/env python3
"""Prints the speed goals as one table: figure, goal, measured, met or not.

Reads the Google Benchmark JSON files (--benchmark_format=json) given on the
command line; every figure comes from a benchmark's own counters or times.

Naming contract: the benchmark names and counters each row reads. A row
whose benchmark or counter is missing prints "not measured". Suffixes of run
settings ("/iterations:120", "/real_time", ...) are not part of a name.

  BM_HeadlessPlay                   counter drawn_frames: frames rasterised by a
                                    headless play-through that asks for no
                                    pictures (goal 0)
  BM_LogicFrame/<scene>             counter ms: engine + framework time of one
                                    frame without rasterising, one per scene
                                    of Resources/Scenes (goal <= 1 each)
  BM_SoftVsSdl*                     counters soft_ms, sdl_ms, ratio: the default
                                    room's full 640 x 1136 frame through the
                                    software rasteriser and through SDL's
                                    software renderer in the same run; ratio is
                                    soft_ms / sdl_ms (goals soft_ms <= 5,
                                    ratio <= 1.0)
  BM_DrawnFrame/scene:1             counter frame_ms: a whole drawn frame of
                                    AnimDemo, whose camera draws the vignette
                                    (goal <= 5, as for the default room)
  BM_ColdStart                      counter ms: start to the first headless
                                    frame (goal <= 100)
  BM_SceneFrame/<scene>             counter allocs/frame: heap allocations of a
                                    steady, drawn frame, one per scene (goal 0)
  BM_DragFrame/drawn:0,
  BM_DragFrame/drawn:1              counter allocs/frame: heap allocations of a
                                    frame of the demo room while an item is
                                    dragged across it, logic only and drawn
                                    (goal 0 each)
  BM_XxteaVsC_Encrypt1MB,
  BM_XxteaVsC_Decrypt1MB            counter ratio: C reference time / TBEncrypt
                                    time (goal >= 1.0)
  BM_EventsVsSigc                   counter ratio: event delivery time /
                                    libsigc++ time, 10 handlers (goal <= 0.7)
  BM_WindowPacing                   counters hz (frames per second on a still
                                    scene without vsync; goal <= 61) and
                                    cpu_ms (CPU time per frame, shown)
  BM_SolveProve/s3                  counter seconds: lockwise solve --prove of the
                                    solver's benchmark level (tests/data/solver/
                                    large: 28 actions to win, about 6500 states;
                                    goal <= 10)
  BM_LoadScene/objects:N,
  BM_FrameWithIdleComponents/objects:N,
  BM_FrameOfMachines/objects:N,
  BM_LoadSceneOfMachines/objects:N  counter per_object (seconds) at N = 100,
                                    1000, 10000: linear when the cost per
                                    object at each size is at most 1.5 times
                                    that at the size ten times smaller
"""

import json
import os
import re
import sys

GROWTH_SIZES = (100, 1000, 10000)
GROWTH_BENCHMARKS = ("BM_LoadScene", "BM_FrameWithIdleComponents", "BM_FrameOfMachines",
                     "BM_LoadSceneOfMachines")
GROWTH_FACTOR = 1.5


# Suffixes Google Benchmark adds for run settings, not part of a name.
RUN_SETTINGS = re.compile(r"/(iterations|repeats|min_time|min_warmup_time|threads):[^/]+|/(real|manual|process)_time")


def load_runs(paths):
    """Benchmark name (without run settings) -> its result (the median when repeated)."""
    runs, medians = {}, {}
    for path in paths:
        try:
            with open(path) as f:
                doc = json.load(f)
        except (OSError, ValueError):
            continue
        for b in doc.get("benchmarks", []):
            name = RUN_SETTINGS.sub("", b.get("run_name", b["name"]))
            if b.get("run_type") == "aggregate":
                if b.get("aggregate_name") == "median":
                    medians[name] = b
            else:
                runs.setdefault(name, b)
    runs.update(medians)
    return runs


def counter(runs, name, key):
    b = runs.get(name)
    if b is None or b.get("error_occurred") or key not in b:
        return None
    return float(b[key])


def shipped_scenes(resources):
    folder = os.path.join(resources, "Scenes")
    suffix = ".scene.json"
    return sorted(f[: -len(suffix)] for f in os.listdir(folder) if f.endswith(suffix))


def fmt(v):
    return f"{v:.3g}"


def fmt_seconds(v):
    for unit, scale in (("s", 1), ("ms", 1e-3), ("us", 1e-6)):
        if v >= scale:
            return f"{v / scale:.3g} {unit}"
    return f"{v * 1e9:.3g} ns"


class Table:
    def __init__(self):
        self.rows = []

    def add(self, figure, goal, measured, met):
        state = "not measured" if measured is None else ("met" if met else "NOT met")
        self.rows.append((figure, goal, "not measured" if measured is None else measured, state))

    def add_unmeasured(self, figure, goal, why):
        self.rows.append((figure, goal, why, "not measured"))

    def print(self):
        head = ("Figure", "Goal", "Measured", "Met")
        widths = [max(len(r[i]) for r in self.rows + [head]) for i in range(4)]
        line = lambda r: " | ".join(c.ljust(w) for c, w in zip(r, widths))
        print(line(head))
        print("-+-".join("-" * w for w in widths))
        for r in self.rows:
            print(line(r))


def per_scene(table, runs, scenes, prefix, key, figure, goal, met):
    """One row over every shipped scene: the worst value, or what is missing."""
    values = {s: counter(runs, f"{prefix}/{s}", key) for s in scenes}
    missing = [s for s, v in values.items() if v is None]
    if len(missing) == len(scenes):
        table.add(figure, goal, None, False)
        return
    if missing:
        table.add_unmeasured(figure, goal, "missing " + ", ".join(missing))
        return
    worst = max(values, key=values.get)
    table.add(figure, goal, f"worst {fmt(values[worst])} ({worst}) of {len(scenes)} scenes",
              all(met(v) for v in values.values()))


def single(table, runs, name, key, figure, goal, met):
    v = counter(runs, name, key)
    table.add(figure, goal, None if v is None else fmt(v), v is not None and met(v))


def first_named(runs, prefix):
    return next((n for n in sorted(runs) if n.startswith(prefix)), prefix)


def growth(table, runs, name):
    costs = [counter(runs, f"{name}/objects:{n}", "per_object") for n in GROWTH_SIZES]
    figure = f"growth: {name}"
    goal = f"per object <= {GROWTH_FACTOR}x per decade"
    if any(c is None for c in costs):
        table.add(figure, goal, None, False)
        return
    measured = ", ".join(f"{n}: {fmt_seconds(c)}" for n, c in zip(GROWTH_SIZES, costs))
    table.add(figure, goal, measured, all(b <= GROWTH_FACTOR * a for a, b in zip(costs, costs[1:])))


def main(argv):
    resources, paths = argv[1], argv[2:]
    runs = load_runs(paths)
    scenes = shipped_scenes(resources)
    t = Table()
    single(t, runs, "BM_HeadlessPlay", "drawn_frames", "headless play: frames rasterised", "0",
           lambda v: v == 0)
    per_scene(t, runs, scenes, "BM_LogicFrame", "ms", "logic-only frame, each scene (ms)", "<= 1",
              lambda v: v <= 1)
    soft = first_named(runs, "BM_SoftVsSdl")
    single(t, runs, soft, "soft_ms", "software rasteriser, full frame (ms)", "<= 5", lambda v: v <= 5)
    single(t, runs, soft, "ratio", "software rasteriser / SDL software", "<= 1.0", lambda v: v <= 1.0)
    single(t, runs, "BM_DrawnFrame/scene:1", "frame_ms", "AnimDemo drawn frame with the vignette (ms)", "<= 5",
           lambda v: v <= 5)
    single(t, runs, "BM_ColdStart", "ms", "cold start to first headless frame (ms)", "<= 100",
           lambda v: v <= 100)
    per_scene(t, runs, scenes, "BM_SceneFrame", "allocs/frame", "heap allocations per steady frame",
              "0", lambda v: v == 0)
    for drawn, what in (("0", "logic only"), ("1", "drawn")):
        single(t, runs, f"BM_DragFrame/drawn:{drawn}", "allocs/frame",
               f"heap allocations per frame while dragging, {what}", "0", lambda v: v == 0)
    for way in ("Encrypt", "Decrypt"):
        single(t, runs, f"BM_XxteaVsC_{way}1MB", "ratio", f"XXTEA 1 MB {way.lower()}, speed vs C",
               ">= 1.0", lambda v: v >= 1.0)
    single(t, runs, first_named(runs, "BM_EventsVsSigc"), "ratio", "event delivery, 10 handlers / libsigc++", "<= 0.7",
           lambda v: v <= 0.7)
    hz = counter(runs, "BM_WindowPacing", "hz")
    cpu = counter(runs, "BM_WindowPacing", "cpu_ms")
    t.add("window, still scene, no vsync", "<= 61 Hz (paced to 60); CPU ms/frame shown",
          None if hz is None else f"{fmt(hz)} Hz, cpu {fmt(cpu) if cpu is not None else '?'} ms/frame",
          hz is not None and hz <= 61)
    single(t, runs, "BM_SolveProve/s3", "seconds", "solve --prove, 28-action level of ~6500 states (s)",
           "<= 10", lambda v: v <= 10)
    for name in GROWTH_BENCHMARKS:
        growth(t, runs, name)
    t.print()


if __name__ == "__main__":
    main(sys.argv)
