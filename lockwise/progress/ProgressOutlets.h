#pragma once
// Where the progress reports to services of other parts of the game. The
// platform services fill customEvent at start-up (LWAnalysis.CustomEvent);
// while it is empty nothing is sent, as a facade without an adapter does.
// setVolumes replaces the audio manager (tests); empty, the loaded volumes go
// to TBAudioManager::SP(), when there is one.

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
