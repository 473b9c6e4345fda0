#pragma once
// Breadth-first search over what a player can do in a level (LevelRun): the
// shortest way to win, and with `prove` every reachable state, so that the
// states from which the level can no longer be won (soft-locks), the lost
// ones and the achievements come out.

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "lockwise/solve/LevelAction.h"

namespace lockwise::solve {

class LevelRun;

struct SolveProgress {
  size_t states = 0;
  size_t queued = 0;
  double seconds = 0;
};

struct SolveOptions {
  bool prove = false;
  size_t maxStates = 100000;
  // Called now and then while searching.
  std::function<void(const SolveProgress&)> progress;
};

using ActionPath = std::vector<LevelAction>;

struct SolveResult {
  std::string error;      // the search broke off (a level that never settles, ...)
  bool complete = false;  // every reachable state was seen
  ActionPath solution;    // shortest win; empty when none was found
  bool won = false;
  size_t states = 0;
  size_t expanded = 0;
  size_t actionsTried = 0;
  long long frames = 0;
  // States reached again by playing from the start, as their snapshot could
  // not be restored (an object of it was destroyed since).
  size_t replays = 0;
  double seconds = 0;

  // A state the level cannot be won from, reached from one it can: the path
  // there, and how many states of that kind the same last action leads to.
  struct Finding {
    ActionPath path;
    size_t count = 0;
  };
  std::vector<Finding> softLocks;  // prove only
  size_t deadStates = 0;           // every state that cannot win any more
  std::vector<Finding> losses;     // a path to each way of losing
  size_t lostStates = 0;

  // Achievement id -> the shortest path that awards it (prove only).
  std::map<int, ActionPath> earnable;
  // Awarded somewhere, but some winning path does without it.
  std::vector<int> missable;

  double branching() const { return expanded ? double(actionsTried) / double(expanded) : 0; }
};

SolveResult Solve(LevelRun& run, const SolveOptions& options);

}  // namespace lockwise::solve
