#include "engine/time/FramePacer.h"

#include <chrono>
#include <thread>

namespace engine {
namespace {

// A frame that takes at least this share of the period was held by the
// display (or is late): no sleep on top.
constexpr double kHeldByDisplay = 0.9;

double RealSeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void RealSleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

}  // namespace

FramePacer::FramePacer(double hz, Clock clock, Sleep sleep)
    : period_(1.0 / (hz > 0 ? hz : 60.0)),
      clock_(clock ? std::move(clock) : Clock(RealSeconds)),
      sleep_(sleep ? std::move(sleep) : Sleep(RealSleep)) {}

void FramePacer::EndFrame() {
  const double now = clock_();
  const double busy = now - frameEnd_;
  if (frameEnd_ < 0 || busy >= period_ * kHeldByDisplay) {
    frameEnd_ = now;
    return;
  }
  sleep_(period_ - busy);
  // Stay on the frame grid, so that oversleeping shortens the next wait.
  frameEnd_ += period_;
}

}  // namespace engine
