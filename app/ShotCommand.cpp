/*
 * Renders one scene without a window and saves the last frame as a PNG. The frames run in one
 * stretch, or in two when a panel is to be shown between them. A failed step prints its reason and
 * returns 1 before a picture is written.
 */
#include <algorithm>
#include <cstdio>

#include "app/Boot.h"
#include "app/Commands.h"
#include "engine/render/backend/RenderDevice.h"
#include "framework/events/TBEventManager.h"
#include "framework/ui/TBUIEvent.h"
#include "lockwise/launch/UIConfig.h"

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
  // With --show and 5 frames, one frame runs before the panel is shown and four after it; without
  // --show all 5 run in one go.
  const long long frames = run.frames < 0 ? 1 : run.frames;
  // The panel is shown as the game shows panels, once the scene has started.
  const long long before = run.show.empty() ? frames : std::min<long long>(frames, 1);
  engine::Status s = engine->Run({before, {}});
  if (s.ok() && !run.show.empty()) {
    // An id of 0 means that no panel has this name.
    const int uiid = UIConfig::IdOf(run.show);
    if (uiid == 0) {
      std::fprintf(stderr, "lockwise: --show: no panel \"%s\"\n", run.show.c_str());
      return 1;
    }
    Tamber::TBEventManager::SP()->ExecuteEvent(Tamber::TBUIEvent::UIShow, {std::any(uiid)});
    s = engine->Run({frames - before, {}});
  }
  if (!s.ok()) {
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
