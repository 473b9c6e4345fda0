#pragma once
// Frame clock. Game time is scaled by timeScale (0 pauses it); unscaled and
// real time are not. The frame loop advances it once per frame.

#include <cstdint>

namespace engine {

struct TimeState {
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  double time = 0;
  double unscaledTime = 0;
  double realtime = 0;
  int64_t frameCount = 0;
};

class Time {
 public:
  static float deltaTime() { return s.deltaTime; }
  static float unscaledDeltaTime() { return s.unscaledDeltaTime; }
  static float timeScale() { return s.timeScale; }
  static void SetTimeScale(float scale);
  static double time() { return s.time; }
  static double unscaledTime() { return s.unscaledTime; }
  static int64_t frameCount() { return s.frameCount; }
  // Seconds since start-up by the real clock (headless: the fixed clock).
  static double realtimeSinceStartup() { return s.realtime; }

  // Called by the frame loop with the real seconds since the last frame.
  static void BeginFrame(float unscaledDelta);
  // Resets every clock (tests).
  static void Reset();

 private:
  static inline TimeState s{};
};

}  // namespace engine
