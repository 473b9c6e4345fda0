#include "engine/time/Time.h"

namespace engine {

void Time::BeginFrame(float unscaledDelta) {
  if (unscaledDelta < 0) unscaledDelta = 0;
  ++s.frameCount;
  s.unscaledDeltaTime = unscaledDelta;
  s.deltaTime = unscaledDelta * s.timeScale;
  s.unscaledTime += unscaledDelta;
  s.realtime += unscaledDelta;
  s.time += s.deltaTime;
}

void Time::Reset() { s = TimeState{}; }

}  // namespace engine
