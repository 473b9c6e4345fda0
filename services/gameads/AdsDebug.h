#pragma once
// Adapter for trying the game without adverts: every question answers yes
// and every rewarded video is granted at once, inside the request.

#include "services/gameads/IADSAdapter.h"

namespace lockwise {

class AdsDebug final : public IADSAdapter {
 public:
  void ShowBanner(const std::string&) override {}
  void ShowBanner(const std::string&, engine::Vec2, const engine::Camera*) override {}
  void HideBanner(const std::string&) override {}
  void ForceUpdatePosition(const std::string&, int, int) override {}
  void PreLoadInterstitial() override {}
  void PreLoadRewardedVideo() override {}
  int ShowInterstitial() override;
  // Raises "RewardedVideoOverADS" with true before returning.
  int ShowRewardedVideo() override;
  bool AdsIsPermission(const std::string&) override { return true; }
  bool AdsIsReady(const std::string&) override { return true; }
};

}  // namespace lockwise
