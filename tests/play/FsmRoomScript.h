#pragma once
// Where things are in the FsmRoom demo (world units) and its scripted
// play-through as taps: the code 3-1-4 on the wheels opens the door, the
// camera moves to stage two, the star is tapped twice.

#include "engine/core/Status.h"
#include "engine/render/Camera.h"
#include "support/HeadlessDriver.h"

namespace testsupport::fsmroom {

inline constexpr engine::Vec3 kSwitch{-2.45f, 0, 0};
inline constexpr engine::Vec3 kWheel[3] = {{0.3f, -0.75f, 0}, {0.95f, -0.75f, 0}, {1.6f, -0.75f, 0}};
inline constexpr engine::Vec3 kStar{8.55f, -0.35f, 0};
inline constexpr int kCode[3] = {3, 1, 4};
// Frames the door takes to open and the camera to move.
inline constexpr int kOpeningFrames = 90;

inline engine::Status TapWorld(engine::Engine& eng, const engine::Camera& camera, engine::Vec3 at) {
  const engine::Vec3 s = camera.WorldToScreenPoint(at);
  return TapScreen(eng, {s.x, s.y});
}

// From a freshly loaded room: light the lamp, dial the code, wait for the
// door, tap the star twice.
inline engine::Status PlayThrough(engine::Engine& eng, const engine::Camera& camera) {
  ENGINE_TRY(TapWorld(eng, camera, kSwitch));
  for (int w = 0; w < 3; ++w)
    for (int i = 0; i < kCode[w]; ++i) ENGINE_TRY(TapWorld(eng, camera, kWheel[w]));
  ENGINE_TRY(StepFrames(eng, kOpeningFrames));
  ENGINE_TRY(TapWorld(eng, camera, kStar));
  ENGINE_TRY(StepFrames(eng, 30));
  return TapWorld(eng, camera, kStar);
}

}  // namespace testsupport::fsmroom
