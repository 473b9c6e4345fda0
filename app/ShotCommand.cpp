#include <cstdio>

#include "app/Boot.h"
#include "app/Commands.h"
#include "engine/render/backend/RenderDevice.h"

namespace lockwise::app {

int RunShot(const std::vector<std::string>& args) {
  RunArgs run;
  run.platform.headless = true;
  std::vector<std::string> positional;
  std::string e = ParseRunArgs(args, run, positional);
  if (e.empty() && positional.size() != 1) e = "give exactly one scene name";
  if (e.empty() && positional[0].empty()) e = "the scene name is empty";
  if (e.empty() && run.out.empty()) e = "--out file.png is required";
  if (!e.empty()) {
    std::fprintf(stderr, "lockwise shot: %s\n", e.c_str());
    return 2;
  }
  run.platform.headless = true;  // pictures are always rendered off screen
  std::string error;
  auto engine = Boot(run, error);
  if (!engine) {
    std::fprintf(stderr, "lockwise: %s\n", error.c_str());
    return 1;
  }
  if (engine::Status s = engine->Start(positional[0]); !s.ok()) {
    std::fprintf(stderr, "lockwise: %s\n", s.message().c_str());
    return 1;
  }
  if (engine::Status s = engine->Run({run.frames < 0 ? 1 : run.frames, {}}); !s.ok()) {
    std::fprintf(stderr, "lockwise: %s\n", s.message().c_str());
    return 1;
  }
  if (!engine->device().SavePNG(run.out)) {
    std::fprintf(stderr, "lockwise: cannot write %s: %s\n", run.out.c_str(),
                 engine->device().lastError().c_str());
    return 1;
  }
  std::printf("wrote %s\n", run.out.c_str());
  return 0;
}

}  // namespace lockwise::app
