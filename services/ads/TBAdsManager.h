#pragma once
// Owns the game's advert units and receives every advert callback of the
// plugin SDK. The SDK may call back from its own threads; each callback is
// queued on Loom and reaches its unit on the main thread in a later frame, in
// the order the SDK sent them.
//
//   TBAdsManager::SP()->Init(std::move(units), adsCfgText, 1 / uiScale);
//   TBAdsCode code = TBAdsManager::SP()->ShowAds("rewardedvideo");

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vec.h"
#include "framework/utils/TBSingleton.h"
#include "services/ads/TBAdsCode.h"
#include "services/sdk/ITBADSListener.h"

namespace engine {
class Camera;
}

namespace TBPluginSDK {

class TBAdsUnit;

class TBAdsManager : public Tamber::TBSingleton<TBAdsManager>, public ITBADSListener {
 public:
  static constexpr const char* Remove_ADS = "RemoveADS";
  static constexpr const char* RewardedVideoOver_ADS = "RewardedVideoOverADS";
  static constexpr const char* Interstitial_Opened = "InterstitialOpened";
  static constexpr const char* Interstitial_Closed = "InterstitialClosed";

  // Subscribes to "RemoveADS". Needs the event manager. Tests may make their
  // own instances; the game uses SP().
  TBAdsManager();
  ~TBAdsManager() override;

  // Initialises the SDK's adverts with the config text, becomes the advert
  // listener, makes sure Loom exists, then creates and loads the units
  // (non-rewarded ones only while adverts are not removed). Main thread.
  void Init(std::vector<std::unique_ptr<TBAdsUnit>> list, const std::string& adsConfig, float scaleFactor);

  TBAdsCode ShowAds(const std::string& adsID);
  // Shows, then moves the advert to the screen point of `pos` (GetCustomBannerPosition).
  TBAdsCode ShowAds(const std::string& adsID, engine::Vec2 pos, const engine::Camera* camera);
  void HideAds(const std::string& adsID);
  void ForceUpdatePosition(const std::string& adsID, int x, int y);
  bool IsShow(const std::string& adsID) const;
  bool AdsIsReady(const std::string& adsID);
  bool AdsIsPermission(const std::string& adsID);
  void Empty() {}

  // The unit of an id, or null.
  TBAdsUnit* GetUnit(const std::string& adsID) const;
  size_t unitCount() const { return m_ADSUnits.size(); }
  bool removeAds() const { return m_removeAds; }

  // ITBADSListener: any thread.
  void onAdLoaded(const std::string& adsID) override;
  void onAdFailedToLoad(const std::string& adsID, const std::string& errorReason) override;
  void onAdStarted(const std::string& adsID) override;
  void onAdOpened(const std::string& adsID) override;
  void onAdClosed(const std::string& adsID) override;
  void onAdLeftApplication(const std::string& adsID) override;
  void onAdRewarded(const std::string& adsID, const std::string& type, float amount) override;
  void onAdCompleted(const std::string& adsID) override;
  void onAdClicked(const std::string& adsID) override;

 private:
  // Runs `call` on the unit of `adsID` on the main thread, if it still exists then.
  template <class Call>
  void queueToUnit(const std::string& adsID, Call call);
  void subscribe();
  void _onRemoveADS();

  std::map<std::string, std::unique_ptr<TBAdsUnit>> m_ADSUnits;
  bool m_removeAds = false;
  // Expires with the manager, so callbacks still queued then do nothing.
  // Atomic: SDK threads read it.
  std::atomic<std::shared_ptr<const int>> m_alive{std::make_shared<const int>(0)};
};

}  // namespace TBPluginSDK
