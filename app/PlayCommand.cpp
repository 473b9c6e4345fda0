/*
 * Runs the game from start to exit, live or from a replay file. A replay is loaded before anything
 * else, because its header replaces the screen size, language, scene and seed that start-up uses.
 * After Boot an optional recorder is attached, the scene starts, and the frames run through
 * PlayBack or the engine's own loop. Closing the recording and printing the timing come last.
 */
#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>

#include "app/Boot.h"
#include "app/Commands.h"
#include "engine/math/Random.h"
#include "engine/replay/ReplayRun.h"
#include "engine/replay/SessionRecorder.h"
#include "services/startup/LWServiceSettings.h"

namespace lockwise::app {
namespace {

int Fail(const std::string& message) {
  std::fprintf(stderr, "lockwise: %s\n", message.c_str());
  return 1;
}

// Plays `replay` back on a started engine; 0 when it ends as recorded.
int PlayBack(engine::Engine& engine, const engine::Replay& replay) {
  engine::Result<engine::ReplayOutcome> out = engine::RunReplay(engine, replay);
  if (!out.ok()) return Fail(out.message());
  const engine::ReplayOutcome& o = out.value();
  if (o.matches) return 0;
  std::fprintf(stderr,
               "lockwise: the replay ended differently: frame %lld, world digest %s; recorded frame %lld, "
               "world digest %s\n",
               static_cast<long long>(o.frame), o.digest.c_str(), static_cast<long long>(replay.end.frame),
               replay.end.digest.c_str());
  return 1;
}

}  // namespace

int RunPlay(const RunArgs& given) {
  // A copy, so that a replay's header can overwrite the settings given on the command line.
  RunArgs run = given;
  std::optional<engine::Replay> replay;
  if (!run.replay.empty()) {
    engine::Result<engine::Replay> loaded = engine::LoadReplayFile(run.replay);
    if (!loaded.ok()) return Fail(loaded.message());
    replay = std::move(loaded.value());
    run.platform.screenWidth = replay->header.screenWidth;
    run.platform.screenHeight = replay->header.screenHeight;
    run.platform.language = replay->header.language;
    run.scene = replay->header.scene;
    // Seeded before Boot and Start, so random numbers drawn during start-up already follow the
    // recorded seed.
    engine::Random::Seed(replay->header.seed);
  }
  std::string error;
  auto engine = Boot(run, error);
  if (!engine) return Fail(error);
  if (replay || !run.record.empty()) LWServiceSettings::WithoutDesktopAdverts();
  const std::string scene = run.scene.empty() ? DefaultFirstScene() : run.scene;
  std::unique_ptr<engine::SessionRecorder> recorder;
  if (!run.record.empty()) {
    // Describes the values in effect, not the options given: the seed is read back from the
    // generator, and an empty scene name has already become the default one.
    const engine::ReplayHeader header{run.platform.screenWidth, run.platform.screenHeight,
                                      run.platform.language, engine::Random::seed(), scene};
    // Opened before Start, so a recording that cannot be opened ends the run before the scene
    // starts.
    auto opened = engine::SessionRecorder::Open(run.record, header, engine->backend());
    if (!opened.ok()) return Fail(opened.message());
    recorder = std::move(opened.value());
    // The replay runs fixed frames; so does the recording, in a window too.
    engine->SetFixedFrames(true);
  }
  if (engine::Status s = engine->Start(scene); !s.ok()) return Fail(s.message());

  int code = 0;
  long long frames = 0;
  const auto wallStart = std::chrono::steady_clock::now();
  const std::clock_t cpuStart = std::clock();
  if (replay) {
    engine->SetFixedFrames(true);
    // A different end state is kept as exit code 1 and not returned at once, so the recorder and
    // the timing below still get their turn.
    code = PlayBack(*engine, *replay);
    frames = static_cast<long long>(replay->end.frame);
  } else {
    // Run returns only a status, so the frames are counted here for the timing.
    const auto count = [&frames] {
      ++frames;
      return false;
    };
    if (engine::Status s = engine->Run({run.frames, count}); !s.ok()) return Fail(s.message());
  }
  if (recorder)
    if (engine::Status s = recorder->Finish(); !s.ok()) return Fail(s.message());
  // Both averages divide by the frame count, so a run without frames prints none.
  if (run.stats && frames > 0) {
    // Process CPU time: includes the threads of audio and of a software GL.
    const double cpuMs = 1000.0 * double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    const std::chrono::duration<double, std::milli> wall = std::chrono::steady_clock::now() - wallStart;
    std::fprintf(stderr, "lockwise: %lld frames, %.2f ms per frame, %.2f ms CPU per frame\n", frames,
                 wall.count() / double(frames), cpuMs / double(frames));
  }
  return code;
}

}  // namespace lockwise::app
