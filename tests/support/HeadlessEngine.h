#pragma once
// A headless engine for tests: fixed 1/60 s frames, a small software screen.

#include <memory>

#include "engine/loop/Engine.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/platform/Screen.h"

namespace testsupport {

inline std::unique_ptr<engine::Engine> MakeHeadlessEngine(int width = 320, int height = 568) {
  engine::PlatformSettings settings;
  settings.headless = true;
  settings.screenWidth = width;
  settings.screenHeight = height;
  engine::Screen::SetSize(width, height);
  auto backend = engine::HeadlessBackend::Create(settings);
  return std::make_unique<engine::Engine>(std::move(backend), settings.fixedDelta);
}

// Runs n frames, failing the test on an engine error.
inline void RunFrames(engine::Engine& e, int n) {
  for (int i = 0; i < n; ++i) {
    engine::Status s = e.Frame();
    if (!s.ok()) {
      ADD_FAILURE() << s.message();
      return;
    }
  }
}

}  // namespace testsupport
