#!/usr/bin/env python3
"""The include check on small trees: each case writes a few files, runs
tools/check_layers.py on them and expects its exit code and messages."""

import os
import subprocess
import sys
import tempfile
import unittest

CHECKER = os.environ["LOCKWISE_LAYER_CHECK"]
RULES = os.environ["LOCKWISE_LAYER_RULES"]

# (name, files {path: text}, dirs to check, expected messages; none: passes)
CASES = [
    ("engine including the framework", {
        "engine/core/Object.h": '#pragma once\n#include "framework/events/TBEventManager.h"\n',
    }, ["engine"], ["engine/core/Object.h:2: engine/core may not include framework/events/TBEventManager.h"]),
    ("core including routines (a loop inside the engine)", {
        "engine/core/World.cpp": '#include "engine/core/World.h"\n#include "engine/routine/RoutineSet.h"\n',
    }, ["engine"], ["engine/core/World.cpp:2: engine/core may not include engine/routine/RoutineSet.h"]),
    ("resources including render", {
        "engine/resources/Loaders.cpp": '#include "engine/render/Sprite.h"\n',
    }, ["engine"], ["engine/resources/Loaders.cpp:1: engine/resources may not include engine/render/Sprite.h"]),
    ("services including lockwise", {
        "services/gameads/AdsUtils.cpp": '\n#include "lockwise/fsm/LWHelpUtils.h"\n',
    }, ["services"], ["services/gameads/AdsUtils.cpp:2: services/gameads may not include lockwise/fsm/LWHelpUtils.h"]),
    ("a relative path that climbs into a higher layer", {
        "widgets/input/In.cpp": '#include "../../lockwise/launch/Launch.h"\n',
    }, ["widgets"], ["widgets/input/In.cpp:1: widgets/input may not include ../../lockwise/launch/Launch.h"]),
    ("SDL outside the platform and the render backend", {
        "framework/utils/Jpeg.cpp": '#include <SDL2/SDL.h>\n#include <vector>\n',
        "engine/ui/Text.cpp": '#  include <SDL_ttf.h>\n',
    }, ["engine", "framework"], ["engine/ui/Text.cpp:1: engine/ui may not include <SDL_ttf.h>",
                                 "framework/utils/Jpeg.cpp:1: framework/utils may not include <SDL2/SDL.h>"]),
    ("a folder without a rule", {
        "engine/newthing/Thing.h": "#pragma once\n",
    }, ["engine"], ["engine/newthing/Thing.h:1: folder engine/newthing has no rule in the layers file"]),
    ("a header in a folder without a rule", {
        "engine/core/Thing.h": '#include "engine/newthing/Other.h"\n',
    }, ["engine"], ["engine/core/Thing.h:1: engine/newthing/Other.h lies in a folder without a rule"]),
    ("downward, sideways-allowed, own-folder and outside includes", {
        "engine/core/Object.h": '#include "engine/math/Vec.h"\n#include "Other.h"\n#include <vector>\n',
        "engine/render/backend/Texture.cpp": '#include <SDL.h>\n#include "engine/core/Status.h"\n',
        "engine/ui/Text.cpp": '#include "engine/platform/Screen.h"\n#include "nlohmann/json.hpp"\n',
        "lockwise/launch/Launch.cpp": '#include "services/startup/LWPluginSDKUtil.h"\n#include "engine/core/Object.h"\n',
        "app/Boot.cpp": '#include "lockwise/launch/Launch.h"\n',
    }, ["engine", "lockwise", "app"], []),
]


def run(root, dirs, rules=RULES):
    return subprocess.run([sys.executable, CHECKER, "--rules", rules, "--root", root, *dirs],
                          capture_output=True, text=True)


class CheckLayersTest(unittest.TestCase):
    def test_cases(self):
        for name, files, dirs, expected in CASES:
            with self.subTest(name), tempfile.TemporaryDirectory() as root:
                for path, text in files.items():
                    os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
                    with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                        f.write(text)
                result = run(root, dirs)
                self.assertEqual(result.returncode, 1 if expected else 0, result.stderr)
                self.assertEqual(result.stderr.splitlines(), expected)

    def test_a_loop_in_the_rules_is_refused(self):
        with tempfile.TemporaryDirectory() as root:
            rules = os.path.join(root, "rules.txt")
            with open(rules, "w", encoding="utf-8") as f:
                f.write("a/x: a/y\na/y: a/z\na/z: a/x\n")
            result = run(root, ["a"], rules)
            self.assertEqual(result.returncode, 1)
            self.assertIn("the rules loop: a/x -> a/y -> a/z -> a/x", result.stderr)

    def test_an_allowed_exception_passes_only_that_header(self):
        with tempfile.TemporaryDirectory() as root:
            rules = os.path.join(root, "rules.txt")
            with open(rules, "w", encoding="utf-8") as f:
                f.write("a/low:\na/high: a/low\nallow a/low/L.cpp a/high/H.h\n")
            os.makedirs(os.path.join(root, "a/low"))
            with open(os.path.join(root, "a/low/L.cpp"), "w", encoding="utf-8") as f:
                f.write('#include "a/high/H.h"\n#include "a/high/G.h"\n')
            result = run(root, ["a"], rules)
            self.assertEqual(result.returncode, 1)
            self.assertEqual(result.stderr.splitlines(), ["a/low/L.cpp:2: a/low may not include a/high/G.h"])

    def test_the_stamp_is_written_only_when_the_tree_passes(self):
        with tempfile.TemporaryDirectory() as root:
            stamp = os.path.join(root, "ok")
            os.makedirs(os.path.join(root, "engine/core"))
            path = os.path.join(root, "engine/core/A.h")
            with open(path, "w", encoding="utf-8") as f:
                f.write('#include "app/Boot.h"\n')
            subprocess.run([sys.executable, CHECKER, "--rules", RULES, "--root", root, "--stamp", stamp, "engine"],
                           capture_output=True)
            self.assertFalse(os.path.exists(stamp))
            with open(path, "w", encoding="utf-8") as f:
                f.write('#include "engine/math/Vec.h"\n')
            subprocess.run([sys.executable, CHECKER, "--rules", RULES, "--root", root, "--stamp", stamp, "engine"],
                           capture_output=True)
            self.assertTrue(os.path.exists(stamp))


if __name__ == "__main__":
    unittest.main()
