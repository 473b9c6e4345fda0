#include <chrono>
#include <cstdio>
#include <ctime>

#include "app/Boot.h"
#include "app/Commands.h"

namespace lockwise::app {

int RunPlay(const RunArgs& run) {
  std::string error;
  auto engine = Boot(run, error);
  if (!engine) {
    std::fprintf(stderr, "lockwise: %s\n", error.c_str());
    return 1;
  }
  const std::string scene = run.scene.empty() ? DefaultFirstScene() : run.scene;
  if (engine::Status s = engine->Start(scene); !s.ok()) {
    std::fprintf(stderr, "lockwise: %s\n", s.message().c_str());
    return 1;
  }
  long long frames = 0;
  const auto wallStart = std::chrono::steady_clock::now();
  const std::clock_t cpuStart = std::clock();
  const auto count = [&frames] {
    ++frames;
    return false;
  };
  if (engine::Status s = engine->Run({run.frames, count}); !s.ok()) {
    std::fprintf(stderr, "lockwise: %s\n", s.message().c_str());
    return 1;
  }
  if (run.stats && frames > 0) {
    // Process CPU time: includes the threads of audio and of a software GL.
    const double cpuMs = 1000.0 * double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    const std::chrono::duration<double, std::milli> wall = std::chrono::steady_clock::now() - wallStart;
    std::fprintf(stderr, "lockwise: %lld frames, %.2f ms per frame, %.2f ms CPU per frame\n", frames,
                 wall.count() / double(frames), cpuMs / double(frames));
  }
  return 0;
}

}  // namespace lockwise::app
