#pragma once
// Driving a headless engine without a test framework: the fixed-step engine
// the tests use, frames and injected taps. Tests reach these through
// HeadlessEngine.h and DirectorRun.h, which turn errors into failures; the
// stress tools in bench/stress use them directly.

#include <memory>

#include "engine/core/Status.h"
#include "engine/loop/Engine.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"

namespace testsupport {

// Fixed 1/60 s frames on a small software screen.
inline std::unique_ptr<engine::Engine> MakeHeadlessEngine(int width = 320, int height = 568) {
  engine::PlatformSettings settings;
  settings.headless = true;
  settings.screenWidth = width;
  settings.screenHeight = height;
  engine::Screen::SetSize(width, height);
  auto backend = engine::HeadlessBackend::Create(settings);
  return std::make_unique<engine::Engine>(std::move(backend), settings.fixedDelta);
}

// Runs n frames; the first engine error ends them.
inline engine::Status StepFrames(engine::Engine& e, int n) {
  for (int i = 0; i < n; ++i) ENGINE_TRY(e.Frame());
  return engine::Status::Ok();
}

// Finger 0 down at a screen point for `holdFrames` frames, then up, then two
// frames without a finger.
inline engine::Status TapScreen(engine::Engine& eng, engine::Vec2 at, int holdFrames = 1) {
  engine::Input::InjectTouch(0, engine::TouchPhase::Began, at);
  ENGINE_TRY(StepFrames(eng, holdFrames));
  engine::Input::InjectTouch(0, engine::TouchPhase::Ended, at);
  return StepFrames(eng, 2);
}

}  // namespace testsupport
