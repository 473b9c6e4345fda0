/*
 * Renders one scene to a PNG file by booting headless with drawing on, starting the scene, running
 * its frames and saving the device's picture. The steps depend on each other, so the first failure
 * prints its message and returns 1.
 */
#include <cstdio>

#include "app/Boot.h"
#include "app/Commands.h"
#include "engine/render/backend/RenderDevice.h"

namespace lockwise::app {

int RunShot(RunArgs run) {
  run.platform.headless = true;  // pictures are always rendered off screen
  run.draw = true;
  std::string error;
  auto engine = Boot(run, error);
  if (!engine) {
    std::fprintf(stderr, "lockwise: %s\n", error.c_str());
    return 1;
  }
  if (engine::Status s = engine->Start(run.scene); !s.ok()) {
    std::fprintf(stderr, "lockwise: %s\n", s.message().c_str());
    return 1;
  }
  // With "--frames 30" thirty frames run before the single picture is saved.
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
