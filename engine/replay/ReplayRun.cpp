/*
 * Drives the engine one frame at a time from a recorded event list, feeding each event in just
 * before the frame that applied it, then compares the final frame and world digest with the
 * recorded end.
 */
#include "engine/replay/ReplayRun.h"

#include "engine/fsm/WorldDigest.h"
#include "engine/loop/Engine.h"
#include "engine/platform/PlatformBackend.h"
#include "engine/time/Time.h"

namespace engine {

Result<ReplayOutcome> RunReplay(Engine& engine, const Replay& replay) {
  if (!replay.events.empty() && replay.events.front().frame <= Time::frameCount())
    return Status::Error("replay: the first event is at frame " +
                         std::to_string(replay.events.front().frame) + " but the run is already at frame " +
                         std::to_string(Time::frameCount()));
  size_t next = 0;
  while (Time::frameCount() < replay.end.frame && !engine.quitRequested()) {
    const int64_t frame = Time::frameCount() + 1;
    // Equality with a single forward cursor is enough because event frames never go back. With
    // events at 12, 12 and 13, the pass that starts frame 12 injects two and leaves the third.
    for (; next < replay.events.size() && replay.events[next].frame == frame; ++next) {
      if (const auto* input = std::get_if<InputEvent>(&replay.events[next].event))
        Input::Inject(*input);
      else
        engine.backend().PostAppEvent(std::get<AppEvent>(replay.events[next].event));
    }
    ENGINE_TRY(engine.Frame());
  }
  ReplayOutcome out{Time::frameCount(), WorldDigest()};
  // A run that quits at frame 200 of 240 fails here even if the digests agree.
  out.matches = out.frame == replay.end.frame && out.digest == replay.end.digest;
  return out;
}

}  // namespace engine
