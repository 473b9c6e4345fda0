#pragma once
// The simulated advert on the desktop, drawn above everything as a video
// advert looks on a phone: the advert's picture (the resource
// "DesktopAdCreative"), the seconds left in a badge, a progress bar and a
// close control that is there from the start. The video counts down in real
// time while the game underneath is paused (time scale 0) and takes no
// input. Closing a rewarded video before its end means not watched: the
// player is told so in a dialog, and no reward follows.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace TBPluginSDK::Desktop {

class IDesktopAdPresenter;

class DesktopAdOverlay final : public engine::Component {
 public:
  // Above every canvas of the game and its dialogs.
  static constexpr int kSortingOrder = 30100;
  static constexpr const char* kCreative = "DesktopAdCreative";

  static DesktopAdOverlay* Show(const std::string& adsID, bool rewarded, float seconds,
                                std::function<void()> onWatched, std::function<void(bool watched)> onClosed);

  const std::string& adsID() const { return m_adsID; }
  bool rewarded() const { return m_rewarded; }
  bool watched() const { return m_watched; }
  float remaining() const { return m_remaining; }
  // The countdown as shown; empty once the video has ended.
  std::string countdownText() const;
  engine::Button* closeButton() const { return m_close.Get(); }
  // The close control, as the player clicks it.
  void ClickClose();
  // Removes the overlay without calling anything.
  void Dismiss();

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void build();
  void showProgress();
  void close(bool notify);

  std::string m_adsID;
  bool m_rewarded = false;
  float m_seconds = 0;
  float m_remaining = 0;
  bool m_watched = false;
  bool m_closed = false;
  float m_pausedScale = 1;
  std::function<void()> m_onWatched;
  std::function<void(bool)> m_onClosed;
  engine::Ref<engine::Component> m_countdown;  // the Text of the seconds
  engine::Ref<engine::GameObject> m_badge;
  engine::Ref<engine::GameObject> m_done;
  engine::Ref<engine::GameObject> m_fill;
  engine::Ref<engine::Button> m_close;
  engine::Ref<engine::GameObject> m_watchToEnd;
  engine::Ref<engine::GameObject> m_earned;
};

// Presents each advert with a DesktopAdOverlay; dismisses those still open
// when it goes.
std::unique_ptr<IDesktopAdPresenter> CreateOverlayPresenter();

}  // namespace TBPluginSDK::Desktop
