#pragma once
// The simulated advert on the desktop: a modal panel that counts the video
// down in real time (adverts play on while the game is paused) and has a
// close control from the start. Closing before the end means not watched.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Tamber {
class TBModalPanel;
}

namespace TBPluginSDK::Desktop {

class IDesktopAdPresenter;

class DesktopAdOverlay final : public engine::Component {
 public:
  static DesktopAdOverlay* Show(const std::string& adsID, bool rewarded, float seconds,
                                std::function<void()> onWatched, std::function<void(bool watched)> onClosed);

  const std::string& adsID() const { return m_adsID; }
  bool rewarded() const { return m_rewarded; }
  bool watched() const { return m_watched; }
  float remaining() const { return m_remaining; }
  Tamber::TBModalPanel* panel() const;
  // The close control, as the player clicks it.
  void ClickClose();
  // Removes the overlay without calling anything.
  void Dismiss();

 protected:
  void Update() override;

 private:
  void showRemaining();

  std::string m_adsID;
  bool m_rewarded = false;
  float m_remaining = 0;
  bool m_watched = false;
  int m_shownSeconds = -1;
  std::function<void()> m_onWatched;
  std::function<void(bool)> m_onClosed;
};

// Presents each advert with a DesktopAdOverlay; dismisses those still open
// when it goes.
std::unique_ptr<IDesktopAdPresenter> CreateOverlayPresenter();

}  // namespace TBPluginSDK::Desktop
