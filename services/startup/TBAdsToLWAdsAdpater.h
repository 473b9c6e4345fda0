#pragma once
// The ads adapter the start-up installs: creates the game's four advert units
// in the plugin SDK's ads manager and forwards the facade's calls to it.
// Before Init, show requests return TBAdsCode::Error and questions answer false.

#include <memory>
#include <vector>

#include "services/gameads/IADSAdapter.h"

namespace TBPluginSDK {
class TBAdsUnit;
}

namespace lockwise {

class TBAdsToLWAdsAdpater final : public IADSAdapter {
 public:
  static constexpr float kReLoadTime = 45;

  // Only the first call has an effect.
  void Init(const std::string& adsConfig, float scaleFactor);
  bool IsInit() const { return m_Init; }

  void ShowBanner(const std::string& adsID) override;
  void ShowBanner(const std::string& adsID, engine::Vec2 pos, const engine::Camera* camera) override;
  void HideBanner(const std::string& adsID) override;
  void ForceUpdatePosition(const std::string& adsID, int x, int y) override;
  // Units load themselves.
  void PreLoadInterstitial() override {}
  void PreLoadRewardedVideo() override {}
  int ShowInterstitial() override;
  int ShowRewardedVideo() override;
  bool AdsIsPermission(const std::string& adsID) override;
  bool AdsIsReady(const std::string& adsID) override;

 private:
  static std::vector<std::unique_ptr<TBPluginSDK::TBAdsUnit>> createTBAdsUnit();

  bool m_Init = false;
};

}  // namespace lockwise
