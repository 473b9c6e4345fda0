#pragma once
// Services the progress reports to that belong to other parts of the game:
// analytics (LWAnalysis.CustomEvent) and the audio manager's volumes. The
// part that owns each service fills its outlet at start-up; until then an
// outlet is empty and nothing is sent, as a facade without an adapter does.

#include <functional>
#include <string>

namespace lockwise {

struct ProgressOutlets {
  // An analytics event without parameters.
  std::function<void(const std::string& eventId)> customEvent;
  // Music and sound-effect volumes in percent.
  std::function<void(int musicVolume, int soundVolume)> setVolumes;
};

}  // namespace lockwise
