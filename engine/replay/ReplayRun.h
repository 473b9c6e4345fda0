#pragma once
// Plays a replay's input back into a started engine, frame by frame, and
// compares the end state with the recorded one.

#include <string>

#include "engine/core/Status.h"
#include "engine/replay/ReplayFile.h"

namespace engine {

class Engine;

struct ReplayOutcome {
  int64_t frame = 0;   // the frame the run ended on
  std::string digest;  // the world digest there
  bool matches = false;
};

// Injects each event before the frame it was applied in and runs frames up
// to the end frame (fewer if the game quits). The engine must have been
// started with the header's scene and settings, seeded with its seed, and not
// have run past the first event's frame.
Result<ReplayOutcome> RunReplay(Engine& engine, const Replay& replay);

}  // namespace engine
