#pragma once
// Simulated advert service of the desktop build. The placements and their
// kinds come from the advert configuration:
//   {"placements": [{"id": "banner", "kind": "banner"},
//                   {"id": "rewardedvideo", "kind": "rewarded"}, ...]}
// (kinds "banner", "interstitial", "rewarded"). A load finishes on the worker
// thread after `loadSeconds` and fails at `failRate`; showing a loaded
// interstitial or rewarded video puts an overlay on the screen that plays for
// `videoSeconds`. Every callback reaches the SDK's advert listener from the
// worker thread. Placements not in the configuration are not permitted and
// never load.

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <string>

#include "services/sdk/TBADSPlugin.h"
#include "services/sdk/desktop/DesktopAdsWorker.h"

namespace TBPluginSDK::Desktop {

class IDesktopAdPresenter;

enum class DesktopAdKind { Banner, Interstitial, Rewarded };

struct DesktopAdsOptions {
  float loadSeconds = 1.5f;
  float failRate = 0.2f;  // 0..1
  float videoSeconds = 5;
  uint32_t seed = 0;  // 0: from the system's random source
};

class TBADSPluginDesktop final : public TBADSPlugin {
 public:
  static constexpr const char* kRewardType = "complete";

  // `presenter` null: nothing is drawn, a shown advert closes at once unwatched.
  TBADSPluginDesktop(const std::string& adsConfig, DesktopAdsOptions options,
                     std::unique_ptr<IDesktopAdPresenter> presenter);
  ~TBADSPluginDesktop() override;

  void Create(const std::string& name) override;
  void LoadAds(const std::string& name) override;
  void ShowAds(const std::string& name) override;
  void HideAds(const std::string& name) override;
  bool AdsIsReady(const std::string& name) override;
  void ForceUpdatePosition(const std::string& name, int x, int y) override;
  void Destory(const std::string& name) override;
  bool IsPermission(const std::string& name) override;

  // Inspection (tests, diagnostics).
  bool IsConfigured(const std::string& name) const;
  bool IsBannerShown(const std::string& name) const;
  DesktopAdsWorker& worker() { return *m_worker; }

 private:
  struct Placement {
    DesktopAdKind kind = DesktopAdKind::Banner;
    bool created = false;
    bool loading = false;
    bool loaded = false;
    bool bannerShown = false;
    bool playing = false;
    int x = 0;
    int y = 0;
  };

  void readConfig(const std::string& adsConfig);
  // Worker thread.
  void finishLoad(const std::string& name);
  void onWatched(const std::string& name, DesktopAdKind kind);
  void onClosed(const std::string& name);

  mutable std::mutex m_lock;
  std::map<std::string, Placement> m_placements;  // configured ones
  DesktopAdsOptions m_options;
  std::mt19937 m_random;  // worker thread only
  std::unique_ptr<IDesktopAdPresenter> m_presenter;
  // Last member: joined first, while the rest is still alive.
  std::unique_ptr<DesktopAdsWorker> m_worker;
};

}  // namespace TBPluginSDK::Desktop
