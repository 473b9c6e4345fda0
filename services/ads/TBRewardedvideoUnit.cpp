/*
 * Shows a rewarded video through the ads plugin and turns the reward report into an event carrying
 * a bool. Closing raises no result here; it only ends the background pause setting and loads the
 * next video.
 */
#include "services/ads/TBRewardedvideoUnit.h"

#include <any>

#include "framework/events/TBEventManager.h"
#include "services/ads/TBAdsManager.h"
#include "services/sdk/TBADSPlugin.h"
#include "services/sdk/TBPluginSDKMgr.h"

namespace TBPluginSDK {

TBAdsCode TBRewardedvideoUnit::ShowAds() {
  TBADSPlugin* p = Plugin();
  // Permission is asked first, so a missing plugin also answers NoPermission, and NoReady means
  // allowed but not loaded.
  if (!p || !p->IsPermission(m_AdsID)) return TBAdsCode::NoPermission;
  if (!p->AdsIsReady(m_AdsID)) return TBAdsCode::NoReady;
  p->ShowAds(m_AdsID);
  return TBAdsCode::OK;
}

void TBRewardedvideoUnit::onAdStarted() { TBPluginSDKMgr::SetAppPauseOnBackground(true); }

void TBRewardedvideoUnit::onAdClosed() {
  TBPluginSDKMgr::SetAppPauseOnBackground(false);
  Load();
}

void TBRewardedvideoUnit::onAdRewarded(const std::string& type) { _rewardedVideoOver(type == "complete"); }

void TBRewardedvideoUnit::_rewardedVideoOver(bool isOK) {
  Tamber::TBEventManager::SP()->ExecuteEvent(TBAdsManager::RewardedVideoOver_ADS,
                                             Tamber::TBEventArgs{std::any(isOK)});
}

}  // namespace TBPluginSDK
