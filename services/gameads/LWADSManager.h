#pragma once
// The game's view of adverts: forwards to the installed adapter. Until one is
// installed every call does nothing, questions answer false and show requests
// return 0 (TBAdsCode::None). Main thread.
//
//   LWADSManager::ShowBanner(LWADSManager::BannerAdsID);
//   if (LWADSManager::AdsIsReady(LWADSManager::RewardedvideoAdsID)) ...

#include <memory>
#include <string>

#include "engine/math/Vec.h"

namespace engine {
class Camera;
}

namespace lockwise {

class IADSAdapter;

class LWADSManager {
 public:
  static constexpr const char* RewardedVideoOver_ADS = "RewardedVideoOverADS";
  static inline std::string BannerAdsID = "banner";
  static inline std::string RectAdsID = "rect";
  static inline std::string InterstitialAdsID = "interstitial";
  static inline std::string RewardedvideoAdsID = "rewardedvideo";

  // Installs the adapter, replacing any earlier one; null uninstalls.
  static void Init(std::shared_ptr<IADSAdapter> adapter);
  static IADSAdapter* Adapter();

  static void ShowBanner(const std::string& adsID);
  static void ShowBanner(const std::string& adsID, engine::Vec2 pos, const engine::Camera* camera);
  static void HideBanner(const std::string& adsID);
  static void ForceUpdatePosition(const std::string& adsID, int x, int y);
  static void PreLoadInterstitial();
  static void PreLoadRewardedVideo();
  static bool AdsIsPermission(const std::string& adsID);
  static bool AdsIsReady(const std::string& adsID);
  static int ShowInterstitial();
  static int ShowRewardedVideo();

 private:
  static inline std::shared_ptr<IADSAdapter> m_ADSAdapter;
};

}  // namespace lockwise
