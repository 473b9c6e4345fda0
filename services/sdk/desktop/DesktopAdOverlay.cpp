/*
 * Plays simulated adverts as countdown panels and tells the caller how they ended. Show creates a
 * modal panel and puts the overlay on the panel's game object; Update runs the countdown and fires
 * m_onWatched at its end, while ClickClose closes the panel and fires m_onClosed. OverlayPresenter
 * keeps the latest overlay for each advert id and checks the reference before use.
 */
#include "services/sdk/desktop/DesktopAdOverlay.h"

#include <cmath>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "services/sdk/desktop/IDesktopAdPresenter.h"
#include "widgets/dialog/TBModalPanel.h"

namespace TBPluginSDK::Desktop {

DesktopAdOverlay* DesktopAdOverlay::Show(const std::string& adsID, bool rewarded, float seconds,
                                         std::function<void()> onWatched,
                                         std::function<void(bool)> onClosed) {
  Tamber::TBModalPanel* panel = Tamber::TBModalPanel::Create(
      "DesktopAdOverlay", {rewarded ? "Rewarded video" : "Advert", "", {"Close"}});
  auto* overlay = panel->gameObject()->AddComponent<DesktopAdOverlay>();
  overlay->m_adsID = adsID;
  overlay->m_rewarded = rewarded;
  // A zero or negative length becomes 0, so the advert ends at its first Update.
  overlay->m_remaining = seconds > 0 ? seconds : 0;
  overlay->m_onWatched = std::move(onWatched);
  overlay->m_onClosed = std::move(onClosed);
  panel->onButton = [overlay](int) {
    overlay->ClickClose();
    return false;  // ClickClose closes the panel itself
  };
  // Writes the first message now; the panel was created with an empty one.
  overlay->showRemaining();
  return overlay;
}

Tamber::TBModalPanel* DesktopAdOverlay::panel() const {
  return gameObject() ? gameObject()->GetComponent<Tamber::TBModalPanel>() : nullptr;
}

void DesktopAdOverlay::showRemaining() {
  Tamber::TBModalPanel* p = panel();
  if (!p) return;
  if (m_watched) {
    p->SetMessage(m_rewarded ? "Reward earned" : "Advert finished");
    return;
  }
  // Rounds up: 4.2 s left shows as 5, and 0 does not appear while time remains.
  const int secondsLeft = static_cast<int>(std::ceil(m_remaining));
  // The text is set only when the whole second changes, not every frame. The initial -1 lets the
  // first one through.
  if (secondsLeft == m_shownSeconds) return;
  m_shownSeconds = secondsLeft;
  p->SetMessage((m_rewarded ? "Watch to the end for the reward: " : "Ends in ") +
                std::to_string(secondsLeft) + " s");
}

void DesktopAdOverlay::Update() {
  if (m_watched) return;
  m_remaining -= engine::Time::unscaledDeltaTime();
  if (m_remaining > 0) {
    showRemaining();
    return;
  }
  m_remaining = 0;
  m_watched = true;
  showRemaining();
  // The flag and message are final by now, so the callback sees watched() as true. It is moved to
  // a local so that it survives if it closes the panel.
  if (auto watched = std::move(m_onWatched)) watched();
}

void DesktopAdOverlay::ClickClose() {
  // Both callbacks leave the members before the panel closes, since closing may destroy this
  // overlay; after Close only locals are used. A second click finds m_onClosed empty and reports
  // nothing.
  auto closed = std::move(m_onClosed);
  m_onClosed = nullptr;
  m_onWatched = nullptr;
  const bool watched = m_watched;
  if (Tamber::TBModalPanel* p = panel()) p->Close();
  if (closed) closed(watched);
}

void DesktopAdOverlay::Dismiss() {
  m_onClosed = nullptr;
  m_onWatched = nullptr;
  if (Tamber::TBModalPanel* p = panel()) p->Close();
}

namespace {
class OverlayPresenter final : public IDesktopAdPresenter {
 public:
  // Dismiss clears the callbacks first, so an owner that is itself being destroyed is not called
  // back.
  ~OverlayPresenter() override {
    for (auto& [id, overlay] : m_overlays)
      if (DesktopAdOverlay* o = overlay.Get()) o->Dismiss();
  }

  void Present(const std::string& adsID, bool rewarded, float seconds, std::function<void()> onWatched,
               std::function<void(bool)> onClosed) override {
    // Takes down an earlier overlay of the same id; otherwise the assignment below would lose
    // track of it and leave its panel open.
    Dismiss(adsID);
    m_overlays[adsID] =
        DesktopAdOverlay::Show(adsID, rewarded, seconds, std::move(onWatched), std::move(onClosed));
  }

  void Dismiss(const std::string& adsID) override {
    auto it = m_overlays.find(adsID);
    if (it == m_overlays.end()) return;
    // Adverts the player closed keep their entry until the next Present or Dismiss of that id, so
    // the reference may be null here.
    if (DesktopAdOverlay* o = it->second.Get()) o->Dismiss();
    m_overlays.erase(it);
  }

 private:
  std::map<std::string, engine::Ref<DesktopAdOverlay>> m_overlays;
};
}  // namespace

std::unique_ptr<IDesktopAdPresenter> CreateOverlayPresenter() { return std::make_unique<OverlayPresenter>(); }

}  // namespace TBPluginSDK::Desktop
