#pragma once
// Banner and rectangle placements. A banner the game wants visible is hidden
// while an interstitial is open and comes back when it closes; one asked for
// during an interstitial appears only afterwards.

#include "services/ads/TBAdsUnit.h"

namespace TBPluginSDK {

class TBBannerUnit : public TBAdsUnit {
 public:
  // Subscribes to "InterstitialOpened" and "InterstitialClosed".
  explicit TBBannerUnit(std::string adsID);

  TBAdsCode ShowAds() override;
  bool InterstitialIsShow() const { return m_InterstitialIsShow; }

 private:
  void _onInterstitialOpened();
  void _onInterstitialClosed();

  bool m_InterstitialIsShow = false;
};

}  // namespace TBPluginSDK
