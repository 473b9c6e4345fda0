#include "engine/time/Time.h"

#include "engine/state/StateReset.h"

namespace engine {
namespace {

// The clocks change only through BeginFrame and SetTimeScale; the first
// change registers their reset.
void RegisterReset() {
  static const bool registered = [] {
    StateReset::Register(&Time::Reset, StateReset::Keep::Always);
    return true;
  }();
  (void)registered;
}

}  // namespace

void Time::BeginFrame(float unscaledDelta) {
  RegisterReset();
  if (unscaledDelta < 0) unscaledDelta = 0;
  ++s.frameCount;
  s.unscaledDeltaTime = unscaledDelta;
  s.deltaTime = unscaledDelta * s.timeScale;
  s.unscaledTime += unscaledDelta;
  s.realtime += unscaledDelta;
  s.time += s.deltaTime;
}

void Time::SetTimeScale(float scale) {
  RegisterReset();
  s.timeScale = scale < 0 ? 0 : scale;
}

void Time::Reset() { s = TimeState{}; }

}  // namespace engine
