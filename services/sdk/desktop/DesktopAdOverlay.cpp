/*
 * Builds the advert's controls in code and moves them through two states, playing and watched.
 * Show stores the callbacks, stops the game and builds the objects; Update counts down; a click or
 * Dismiss ends in close(), which restores the time scale and destroys the object. showProgress()
 * redraws everything from m_remaining, m_watched and m_rewarded, so it must follow each change to
 * them. The end of the video does not close the overlay: the game stays paused until it is closed.
 * The presenter at the end keeps one overlay per advert id.
 */
#include "services/sdk/desktop/DesktopAdOverlay.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/content/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/sdk/TBSdkTexts.h"
#include "services/sdk/desktop/IDesktopAdPresenter.h"
#include "widgets/dialog/TBDialogManager.h"
#include "widgets/dialog/TBModalPanel.h"

namespace TBPluginSDK::Desktop {

namespace {

constexpr float kControl = 88;  // badge and close button, canvas units
constexpr float kMargin = 28;
constexpr float kBarHeight = 10;

engine::GameObject* child(engine::GameObject& parent, const char* name) {
  return parent.AdoptChild(engine::GameObject::CreateDetached(name, true));
}

// The cast is unchecked, so this is only for objects whose transform is a RectTransform.
engine::RectTransform* rect(engine::GameObject& go) {
  return static_cast<engine::RectTransform*>(go.transform());
}

// A square control in a top corner: x anchor 0 (left) or 1 (right).
void corner(engine::GameObject& go, float side) {
  engine::RectTransform* r = rect(go);
  r->SetAnchors({side, 1}, {side, 1});
  r->SetPivot({side, 1});
  r->SetSizeDelta({kControl, kControl});
  // The offset points inwards from the corner. With side 1 it is (-28, -28), so the square covers
  // 28 to 116 units from the right and top edges.
  r->SetAnchoredPosition({side == 0 ? kMargin : -kMargin, -kMargin});
}

void stretch(engine::GameObject& go) {
  engine::RectTransform* r = rect(go);
  // Anchors on opposite corners with a zero size delta make the object as large as its parent.
  r->SetAnchors({0, 0}, {1, 1});
  r->SetSizeDelta({0, 0});
  r->SetAnchoredPosition({0, 0});
}

engine::Image* image(engine::GameObject& go, const char* sprite, engine::Color color, bool catchesTouches) {
  auto* img = go.AddComponent<engine::Image>();
  if (sprite) img->SetSprite(engine::Resources::Load<engine::Sprite>(sprite));
  img->SetColor(color);
  img->m_raycastTarget = catchesTouches;
  return img;
}

}  // namespace

DesktopAdOverlay* DesktopAdOverlay::Show(const std::string& adsID, bool rewarded, float seconds,
                                         std::function<void()> onWatched,
                                         std::function<void(bool)> onClosed) {
  engine::GameObject* root = Tamber::TBModalPanel::CreateOverlayRoot("DesktopAdOverlay", kSortingOrder);
  auto* overlay = root->AddComponent<DesktopAdOverlay>();
  overlay->m_adsID = adsID;
  overlay->m_rewarded = rewarded;
  // A length of zero or less becomes 0, and the first Update then counts the video as watched.
  overlay->m_seconds = overlay->m_remaining = seconds > 0 ? seconds : 0;
  overlay->m_onWatched = std::move(onWatched);
  overlay->m_onClosed = std::move(onClosed);
  // The game stops underneath while the advert plays.
  overlay->m_pausedScale = engine::Time::timeScale();
  engine::Time::SetTimeScale(0);
  overlay->build();
  // Needs both the fields set above and the objects from build(); it gives the controls their
  // right state before the first Update.
  overlay->showProgress();
  return overlay;
}

void DesktopAdOverlay::build() {
  engine::GameObject& root = *gameObject();
  engine::GameObject* shade = child(root, "Shade");
  stretch(*shade);
  image(*shade, nullptr, {0, 0, 0, 1}, true);  // catches every touch

  if (engine::GameObject* creative = engine::Instantiate(kCreative, root.transform())) {
    // Without the picture these two references stay empty, and showProgress() skips them.
    m_watchToEnd = creative->FindChild("WatchToEnd");
    m_earned = creative->FindChild("Earned");
  } else {
    engine::log::Error("DesktopAdOverlay: the advert picture does not load; the video plays without it");
  }

  engine::GameObject* track = child(root, "Progress");
  engine::RectTransform* t = rect(*track);
  t->SetAnchors({0, 0}, {1, 0});
  t->SetPivot({0.5f, 0});
  t->SetSizeDelta({0, kBarHeight});
  t->SetAnchoredPosition({0, 0});
  image(*track, nullptr, {1, 1, 1, 0.25f}, false);
  engine::GameObject* fill = child(*track, "Fill");
  engine::RectTransform* f = rect(*fill);
  // The fill has no width of its own: showProgress() moves the right anchor from 0 to 1 along the
  // track.
  f->SetAnchors({0, 0}, {0, 1});
  f->SetPivot({0, 0.5f});
  f->SetSizeDelta({0, 0});
  image(*fill, nullptr, {1, 0.85f, 0.54f, 1}, false);
  m_fill = fill;

  engine::GameObject* badge = child(root, "Countdown");
  corner(*badge, 0);
  image(*badge, "Sprites/DesktopAd/badge", engine::Color::White(), false);
  engine::GameObject* digits = child(*badge, "Seconds");
  stretch(*digits);
  auto* text = digits->AddComponent<engine::Text>();
  text->SetFontSize(40);
  text->SetFontStyle(engine::FontStyle::Bold);
  text->SetAlignment(engine::TextAnchor::MiddleCenter);
  text->SetColor(engine::Color::White());
  text->m_raycastTarget = false;
  m_countdown = text;
  m_badge = badge;

  // Sits in the same corner as the countdown badge; showProgress() shows one of the two at a time.
  engine::GameObject* done = child(root, "Watched");
  corner(*done, 0);
  image(*done, "Sprites/DesktopAd/done", engine::Color::White(), false);
  done->SetActive(false);
  m_done = done;

  engine::GameObject* close = child(root, "CloseBtn");
  corner(*close, 1);
  image(*close, "Sprites/DesktopAd/close", engine::Color::White(), true);
  auto* button = close->AddComponent<engine::Button>();
  button->onClick().AddListener([this] { ClickClose(); });
  m_close = button;
}

std::string DesktopAdOverlay::countdownText() const {
  if (m_watched) return {};
  // Rounds up, so the badge does not read 0 while time is left: 4.2 s shows "5" and 0.3 s shows
  // "1".
  return std::to_string(static_cast<int>(std::ceil(m_remaining)));
}

// Each object is looked up through its reference and skipped when gone, so a missing part does not
// stop the others from updating.
void DesktopAdOverlay::showProgress() {
  if (auto* t = dynamic_cast<engine::Text*>(m_countdown.Get())) t->SetText(countdownText());
  if (engine::GameObject* b = m_badge.Get()) b->SetActive(!m_watched);
  if (engine::GameObject* d = m_done.Get()) d->SetActive(m_watched);
  if (engine::GameObject* w = m_watchToEnd.Get()) w->SetActive(m_rewarded && !m_watched);
  if (engine::GameObject* e = m_earned.Get()) e->SetActive(m_rewarded && m_watched);
  if (engine::GameObject* fill = m_fill.Get()) {
    // With 2 of 5 seconds left this gives 1 - 0.4 = 0.6 of the track. A zero length counts as
    // fully played, which avoids dividing by zero.
    const float played = m_seconds > 0 ? std::clamp(1 - m_remaining / m_seconds, 0.0f, 1.0f) : 1;
    rect(*fill)->SetAnchorMax({played, 1});
  }
}

void DesktopAdOverlay::Update() {
  if (m_watched || m_closed) return;
  // Unscaled, because Show set the time scale to 0 and scaled time would stand still.
  m_remaining -= engine::Time::unscaledDeltaTime();
  if (m_remaining > 0) {
    showProgress();
    return;
  }
  m_remaining = 0;
  m_watched = true;
  showProgress();
  // Runs after the state and the controls are final, so the callback sees a watched advert. The
  // m_watched check above keeps it from running again.
  if (auto watched = std::move(m_onWatched)) watched();
}

void DesktopAdOverlay::ClickClose() {
  if (m_closed) return;
  // Closing early is still allowed: the dialog only informs, and close() then reports watched as
  // false.
  if (m_rewarded && !m_watched)
    Tamber::TBDialogManager::SP()->ShowDialogClose("", SdkText("ad.notWatched"), SdkText("ad.close"),
                                                   nullptr);
  close(true);
}

void DesktopAdOverlay::Dismiss() { close(false); }

// The single way out for clicks and Dismiss. m_closed is set first, so a second call, or OnDestroy
// after Destroy, does not touch the time scale again.
void DesktopAdOverlay::close(bool notify) {
  if (m_closed) return;
  m_closed = true;
  // The callback and the result are taken into locals, so the call at the end does not depend on
  // members of an object already handed to Destroy. By then the game's time scale is back as well.
  auto closed = std::move(m_onClosed);
  m_onClosed = nullptr;
  m_onWatched = nullptr;
  const bool watched = m_watched;
  engine::Time::SetTimeScale(m_pausedScale);
  engine::World::Get().Destroy(gameObject());
  if (notify && closed) closed(watched);
}

void DesktopAdOverlay::OnDestroy() {
  // Destroyed some other way (the game shutting down): the game goes on.
  if (!m_closed) engine::Time::SetTimeScale(m_pausedScale);
  m_closed = true;
}

namespace {
class OverlayPresenter final : public IDesktopAdPresenter {
 public:
  ~OverlayPresenter() override {
    // An entry stays in the map after the player closes its overlay, so a reference may be empty
    // here.
    for (auto& [id, overlay] : m_overlays)
      if (DesktopAdOverlay* o = overlay.Get()) o->Dismiss();
  }

  void Present(const std::string& adsID, bool rewarded, float seconds, std::function<void()> onWatched,
               std::function<void(bool)> onClosed) override {
    // An overlay still open under this id goes first. That restores the time scale, so the new
    // overlay saves the game's own value and not 0.
    Dismiss(adsID);
    m_overlays[adsID] =
        DesktopAdOverlay::Show(adsID, rewarded, seconds, std::move(onWatched), std::move(onClosed));
  }

  void Dismiss(const std::string& adsID) override {
    auto it = m_overlays.find(adsID);
    if (it == m_overlays.end()) return;
    if (DesktopAdOverlay* o = it->second.Get()) o->Dismiss();
    m_overlays.erase(it);
  }

 private:
  std::map<std::string, engine::Ref<DesktopAdOverlay>> m_overlays;
};
}  // namespace

std::unique_ptr<IDesktopAdPresenter> CreateOverlayPresenter() { return std::make_unique<OverlayPresenter>(); }

}  // namespace TBPluginSDK::Desktop
