#pragma once
// Rewarded video. A reward report raises "RewardedVideoOverADS" with true
// only for the type "complete".

#include "services/ads/TBAdsUnit.h"

namespace TBPluginSDK {

class TBRewardedvideoUnit : public TBAdsUnit {
 public:
  explicit TBRewardedvideoUnit(std::string adsID) : TBAdsUnit(std::move(adsID), true) {}

  TBAdsCode ShowAds() override;
  void onAdStarted() override;
  void onAdClosed() override;
  void onAdRewarded(const std::string& type) override;

 private:
  void _rewardedVideoOver(bool isOK);
};

}  // namespace TBPluginSDK
