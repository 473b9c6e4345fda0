#include <cstdio>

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
  if (engine::Status s = engine->Run({run.frames, {}}); !s.ok()) {
    std::fprintf(stderr, "lockwise: %s\n", s.message().c_str());
    return 1;
  }
  return 0;
}

}  // namespace lockwise::app
