#pragma once
// A level's intended solution, written by its designer, in
// Levels/<level id>.walkthrough.json:
//
//   { "level": "s1",
//     "steps": [ { "action": "tap", "object": "KeyBow", "page": 1 },
//                { "action": "confirm", "page": 1 },
//                { "action": "drag", "item": 101, "object": "Drawer", "page": 3 },
//                { "action": "next", "page": 2 } ] }
//
// Actions: "tap" and "drag" name a scene object ("drag" also the bag item's
// id); "confirm" (the item panel), "next" and "previous" (stage) name
// nothing. `page` is the answer page (of the level's AnswerCfg rows, from 1)
// that shows the step. CheckWalkthrough plays it: every step must be one the
// player can take then, the last one wins, and the pages come in order and
// cover every page of the answer.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Status.h"
#include "lockwise/solve/LevelAction.h"

namespace lockwise::solve {

class LevelRun;

struct Walkthrough {
  struct Step {
    LevelAction action;
    int page = 1;
    bool operator==(const Step&) const = default;
  };
  std::string level;
  std::vector<Step> steps;
};

static constexpr size_t kMaxWalkthroughSteps = 10000;

// Errors read "<file>: <where>: <why>".
engine::Result<Walkthrough> ParseWalkthrough(std::string_view text, std::string_view fileName);
// The walkthrough's JSON (ParseWalkthrough reads it back to the same).
std::string WalkthroughJson(const Walkthrough& walkthrough);
// The resource path of a level's walkthrough: Levels/<id>.walkthrough.
std::string WalkthroughPath(const std::string& levelId);

// Plays the walkthrough on `run` (at the level's start) against an answer
// of `pages` pages; each finding is "<file>: step N: <message>" or
// "<file>: <message>". No findings: it checks.
std::vector<std::string> CheckWalkthrough(LevelRun& run, const Walkthrough& walkthrough, int pages,
                                          const std::string& fileName);

}  // namespace lockwise::solve
