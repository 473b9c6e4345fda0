/*
 * Stands in for real adverts: an interstitial simply counts as shown, and a rewarded video reports
 * success through the event that listeners wait for.
 */
#include "services/gameads/AdsDebug.h"

#include <any>

#include "framework/events/TBEventManager.h"
#include "services/ads/TBAdsCode.h"
#include "services/gameads/LWADSManager.h"

namespace lockwise {

int AdsDebug::ShowInterstitial() { return static_cast<int>(TBPluginSDK::TBAdsCode::OK); }

int AdsDebug::ShowRewardedVideo() {
  // Listeners have to be subscribed before the request, since nothing is raised later.
  Tamber::TBEventManager::SP()->ExecuteEvent(LWADSManager::RewardedVideoOver_ADS,
                                             Tamber::TBEventArgs{std::any(true)});
  return static_cast<int>(TBPluginSDK::TBAdsCode::OK);
}

}  // namespace lockwise
