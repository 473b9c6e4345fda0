#pragma once
// Shows the simulated full-screen adverts of the desktop SDK. Main thread.

#include <functional>
#include <string>

namespace TBPluginSDK::Desktop {

class IDesktopAdPresenter {
 public:
  virtual ~IDesktopAdPresenter() = default;

  // Plays advert `adsID` for `seconds` with a close control. `onWatched` runs
  // once when it has played to the end; `onClosed` runs once when the player
  // closes it (with whether it was watched to the end).
  virtual void Present(const std::string& adsID, bool rewarded, float seconds,
                       std::function<void()> onWatched, std::function<void(bool watched)> onClosed) = 0;
  // Removes the advert's overlay without calling anything.
  virtual void Dismiss(const std::string& adsID) = 0;
};

}  // namespace TBPluginSDK::Desktop
