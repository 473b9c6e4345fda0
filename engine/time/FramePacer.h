#pragma once
// Keeps frames in a window to the display rate when presenting does not wait
// for the display (no vsync, or a vsync that does not block, as under a
// virtual X server). After each frame it measures the real time since the
// previous frame ended; a frame that took less than the display period
// sleeps until the next frame time, one that the display held (vsync) or
// that ran late does not.

#include <functional>

namespace engine {

class FramePacer {
 public:
  using Clock = std::function<double()>;      // seconds, monotonic
  using Sleep = std::function<void(double)>;  // seconds

  // `hz` <= 0 means 60. Null clock and sleep use the real ones.
  explicit FramePacer(double hz, Clock clock = nullptr, Sleep sleep = nullptr);

  // Call once a frame, after presenting it.
  void EndFrame();
  double period() const { return period_; }

 private:
  double period_;
  Clock clock_;
  Sleep sleep_;
  double frameEnd_ = -1;  // when the previous frame ended, on the frame grid while pacing
};

}  // namespace engine
