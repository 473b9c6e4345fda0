#pragma once
// Full-screen interstitial. Without an interval every request shows a loaded
// advert; with one, a request is honoured only once the interval has passed
// since the last shown advert (request mode), or the advert shows itself
// whenever the interval has passed (automatic mode, requests ignored).

#include "services/ads/TBAdsUnit.h"

namespace TBPluginSDK {

class TBInterstitialUnit : public TBAdsUnit {
 public:
  explicit TBInterstitialUnit(std::string adsID) : TBAdsUnit(std::move(adsID), false) {}

  // `time` <= 0: no interval. A positive interval starts counting now.
  void Init(bool autoShow, float time);

  TBAdsCode ShowAds() override;
  void onAdOpened() override;
  void onAdClosed() override;

  bool TimeFull() const { return m_TimeFull; }
  bool Timing() const { return m_Timing; }
  float CurTime() const { return m_CurTime; }

 private:
  TBAdsCode _showInterstitial();
  void _interstitialTime(float dlt);

  bool m_TimeFullAuto = false;
  float m_FullTime = -1;
  bool m_Timing = false;
  float m_CurTime = 0;
  bool m_TimeFull = false;
};

}  // namespace TBPluginSDK
