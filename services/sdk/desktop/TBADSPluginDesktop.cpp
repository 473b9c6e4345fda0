/*
 * Simulates the phone advert SDK from a table of placements read from a JSON text. A full-screen
 * placement goes through Create, LoadAds and ShowAds, which check its flags and quietly do nothing
 * when a step is out of turn. Loads finish on m_worker after a delay, and listener callbacks run
 * on that thread too. After construction m_placements is guarded by m_lock, which is released
 * before the listener or the presenter is called, as either may call back into this plugin.
 */
#include "services/sdk/desktop/TBADSPluginDesktop.h"

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "services/sdk/ITBADSListener.h"
#include "services/sdk/TBPluginSDKMgr.h"
#include "services/sdk/desktop/IDesktopAdPresenter.h"

namespace TBPluginSDK::Desktop {

namespace {
// The listener at the moment of the callback, as the phone SDK's proxy does.
template <class Call>
void notify(Call call) {
  if (ITBADSListener* l = TBPluginSDKMgr::ADSListener()) call(*l);
}
}  // namespace

// A seed of 0 asks for a random one; any other value makes the run of load failures repeatable.
TBADSPluginDesktop::TBADSPluginDesktop(const std::string& adsConfig, DesktopAdsOptions options,
                                       std::unique_ptr<IDesktopAdPresenter> presenter)
    : m_options(options),
      m_random(options.seed ? options.seed : std::random_device{}()),
      m_presenter(std::move(presenter)),
      m_worker(std::make_unique<DesktopAdsWorker>()) {
  readConfig(adsConfig);
}

TBADSPluginDesktop::~TBADSPluginDesktop() {
  // The worker goes first because its finishLoad tasks use this object; the presenter follows, as
  // its overlays hold callbacks into it.
  m_worker.reset();  // no callback after this
  m_presenter.reset();
}

void TBADSPluginDesktop::readConfig(const std::string& adsConfig) {
  // With false as the last argument malformed text throws nothing but gives a discarded value,
  // which the is_object check turns away.
  nlohmann::json cfg = nlohmann::json::parse(adsConfig, nullptr, false);
  const nlohmann::json* list = nullptr;
  if (cfg.is_object()) {
    auto it = cfg.find("placements");
    if (it != cfg.end() && it->is_array()) list = &*it;
  }
  if (!list) {
    // Not a word of the text: it may hold secrets.
    engine::log::Error("TBADSPluginDesktop: the advert configuration lists no placements");
    return;
  }
  for (const nlohmann::json& p : *list) {
    // An entry without a text id is skipped and the rest still count.
    if (!p.is_object() || !p.contains("id") || !p["id"].is_string()) continue;
    const std::string kind = p.value("kind", std::string("banner"));
    Placement placement;
    if (kind == "interstitial")
      placement.kind = DesktopAdKind::Interstitial;
    else if (kind == "rewarded")
      placement.kind = DesktopAdKind::Rewarded;
    else
      placement.kind = DesktopAdKind::Banner;
    // A repeated id overwrites the earlier entry.
    m_placements[p["id"].get<std::string>()] = placement;
  }
}

void TBADSPluginDesktop::Create(const std::string& name) {
  std::lock_guard lock(m_lock);
  auto it = m_placements.find(name);
  if (it != m_placements.end()) it->second.created = true;
}

void TBADSPluginDesktop::LoadAds(const std::string& name) {
  {
    std::lock_guard lock(m_lock);
    auto it = m_placements.find(name);
    // One load at a time for each placement, and none while it plays. A placement already loaded
    // may load again; if that fails, it is no longer ready.
    if (it == m_placements.end() || !it->second.created || it->second.loading || it->second.playing) return;
    it->second.loading = true;
  }
  m_worker->Post(m_options.loadSeconds, [this, name] { finishLoad(name); });
}

void TBADSPluginDesktop::finishLoad(const std::string& name) {
  // m_random is drawn only here, on the worker's thread, so it needs no lock. A failRate of 0
  // never fails; 0.25 fails about one load in four.
  const bool failed = std::uniform_real_distribution<float>(0, 1)(m_random) < m_options.failRate;
  {
    std::lock_guard lock(m_lock);
    auto it = m_placements.find(name);
    if (it == m_placements.end() || !it->second.loading) return;  // destroyed meanwhile
    it->second.loading = false;
    it->second.loaded = !failed;
  }
  if (failed)
    notify([&](ITBADSListener& l) { l.onAdFailedToLoad(name, "simulated: no fill"); });
  else
    notify([&](ITBADSListener& l) { l.onAdLoaded(name); });
}

void TBADSPluginDesktop::ShowAds(const std::string& name) {
  DesktopAdKind kind;
  {
    std::lock_guard lock(m_lock);
    auto it = m_placements.find(name);
    if (it == m_placements.end() || !it->second.created) return;
    Placement& p = it->second;
    kind = p.kind;
    if (kind == DesktopAdKind::Banner) {
      // A banner needs Create but no load, and showing it sends no callback.
      p.bannerShown = true;
      return;
    }
    if (!p.loaded || p.playing) return;
    // One load pays for one showing; the next needs LoadAds again.
    p.loaded = false;
    p.playing = true;
  }
  const bool rewarded = kind == DesktopAdKind::Rewarded;
  // Posted before Present, so the opening events reach the listener ahead of reward, completion
  // and close, which join the same queue later.
  m_worker->Post(0, [name, rewarded] {
    notify([&](ITBADSListener& l) {
      if (rewarded) l.onAdStarted(name);
      l.onAdOpened(name);
    });
  });
  // With no presenter the advert closes at once and unwatched, so neither reward nor completion
  // follows.
  if (!m_presenter) {
    onClosed(name);
    return;
  }
  // The close callback ignores its watched flag, because onWatched has already reported an advert
  // that played to its end.
  m_presenter->Present(
      name, rewarded, m_options.videoSeconds, [this, name, kind] { onWatched(name, kind); },
      [this, name](bool) { onClosed(name); });
}

void TBADSPluginDesktop::onWatched(const std::string& name, DesktopAdKind kind) {
  // The reward is reported before the completion. The placement still counts as playing until the
  // player closes it.
  m_worker->Post(0, [name, kind] {
    notify([&](ITBADSListener& l) {
      if (kind == DesktopAdKind::Rewarded) l.onAdRewarded(name, kRewardType, 1);
      l.onAdCompleted(name);
    });
  });
}

void TBADSPluginDesktop::onClosed(const std::string& name) {
  {
    std::lock_guard lock(m_lock);
    auto it = m_placements.find(name);
    // Cleared before onAdClosed is posted, so a listener can call LoadAds for the next advert
    // straight from that callback.
    if (it != m_placements.end()) it->second.playing = false;
  }
  m_worker->Post(0, [name] { notify([&](ITBADSListener& l) { l.onAdClosed(name); }); });
}

void TBADSPluginDesktop::HideAds(const std::string& name) {
  std::lock_guard lock(m_lock);
  auto it = m_placements.find(name);
  if (it != m_placements.end()) it->second.bannerShown = false;
}

bool TBADSPluginDesktop::AdsIsReady(const std::string& name) {
  std::lock_guard lock(m_lock);
  auto it = m_placements.find(name);
  return it != m_placements.end() && it->second.created && it->second.loaded;
}

void TBADSPluginDesktop::ForceUpdatePosition(const std::string& name, int x, int y) {
  std::lock_guard lock(m_lock);
  auto it = m_placements.find(name);
  if (it == m_placements.end()) return;
  // Accepted even before Create, which leaves the position alone; Destory resets it.
  it->second.x = x;
  it->second.y = y;
}

void TBADSPluginDesktop::Destory(const std::string& name) {
  bool wasPlaying = false;
  {
    std::lock_guard lock(m_lock);
    auto it = m_placements.find(name);
    if (it == m_placements.end()) return;
    wasPlaying = it->second.playing;
    // Only the kind survives, so the placement must be created and loaded again. A load still
    // queued finds loading false in finishLoad and reports nothing, unless LoadAds was called
    // again meanwhile.
    it->second = Placement{it->second.kind};
  }
  // Dismiss runs no callbacks, so the listener gets no onAdClosed for an advert destroyed while
  // playing.
  if (wasPlaying && m_presenter) m_presenter->Dismiss(name);
}

bool TBADSPluginDesktop::IsPermission(const std::string& name) {
  std::lock_guard lock(m_lock);
  auto it = m_placements.find(name);
  // Permission here means just that the placement has been created.
  return it != m_placements.end() && it->second.created;
}

bool TBADSPluginDesktop::IsConfigured(const std::string& name) const {
  std::lock_guard lock(m_lock);
  return m_placements.count(name) != 0;
}

bool TBADSPluginDesktop::IsBannerShown(const std::string& name) const {
  std::lock_guard lock(m_lock);
  auto it = m_placements.find(name);
  return it != m_placements.end() && it->second.bannerShown;
}

}  // namespace TBPluginSDK::Desktop
