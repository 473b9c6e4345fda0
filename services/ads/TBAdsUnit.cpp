/*
 * Common base of the advert placements. Create stores the SDK's plugin with its generation number,
 * and later SDK calls go through Plugin(), so before Create or after a plugin change they do
 * nothing or answer false. A failed load starts a timer that calls Load again, and a successful
 * load stops it.
 */
#include "services/ads/TBAdsUnit.h"

#include "framework/events/TBEventManager.h"
#include "framework/schedule/TBSchedule.h"
#include "services/sdk/TBADSPlugin.h"
#include "services/sdk/TBPluginSDKMgr.h"

namespace TBPluginSDK {

TBAdsUnit::TBAdsUnit(std::string adsID, bool isRewardedvideo)
    : m_AdsID(std::move(adsID)), m_IsRewardedVideoAds(isRewardedvideo) {}

// The timer and event handlers point at this unit, so they must go with it. The null tests cover a
// scheduler or event manager that is already gone.
TBAdsUnit::~TBAdsUnit() {
  if (auto* schedule = Tamber::TBSchedule::SP()) schedule->RemoveAllSchedule(this);
  if (auto* events = Tamber::TBEventManager::SP()) events->RemoveAllEvent(this);
}

void TBAdsUnit::Create() {
  m_TBADSPlugin = TBPluginSDKMgr::TBADSPlugin();
  m_PluginGeneration = TBPluginSDKMgr::PluginGeneration();
  if (m_TBADSPlugin) m_TBADSPlugin->Create(m_AdsID);
}

TBADSPlugin* TBAdsUnit::Plugin() const {
  // If the generation was 1 at Create and is 2 now, the stored pointer is stale and null is
  // returned instead.
  return m_PluginGeneration == TBPluginSDKMgr::PluginGeneration() ? m_TBADSPlugin : nullptr;
}

void TBAdsUnit::Load() {
  if (TBADSPlugin* p = Plugin()) p->LoadAds(m_AdsID);
}

TBAdsCode TBAdsUnit::ShowAds() {
  // The base only records the wish to show and asks nothing of the plugin; showing is left to the
  // overrides.
  m_IsShow = true;
  return TBAdsCode::None;
}

void TBAdsUnit::HideAds() {
  m_IsShow = false;
  if (TBADSPlugin* p = Plugin()) p->HideAds(m_AdsID);
}

bool TBAdsUnit::AdsIsReady() {
  TBADSPlugin* p = Plugin();
  return p && p->AdsIsReady(m_AdsID);
}

void TBAdsUnit::ForceUpdatePosition(int x, int y) {
  if (TBADSPlugin* p = Plugin()) p->ForceUpdatePosition(m_AdsID, x, y);
}

void TBAdsUnit::Destory() {
  if (TBADSPlugin* p = Plugin()) p->Destory(m_AdsID);
}

bool TBAdsUnit::IsPermission() {
  TBADSPlugin* p = Plugin();
  return p && p->IsPermission(m_AdsID);
}

void TBAdsUnit::onAdLoaded() {
  m_IsFailed = false;
  // Must name the same handler and owner as the timer in onAdFailedToLoad, or the pending retry
  // would not be matched.
  Tamber::TBSchedule::SP()->RemoveSchedule(Tamber::TBLoopHandler::Bind<&TBAdsUnit::_timerLoadAds>(this),
                                           this);
}

void TBAdsUnit::onAdFailedToLoad() {
  m_IsFailed = true;
  // Registering the same (handler, owner) again restarts the one timer.
  Tamber::TBSchedule::SP()->AddScheduleTimer(Tamber::TBLoopHandler::Bind<&TBAdsUnit::_timerLoadAds>(this),
                                             this, m_ReLoadTime, 0, 0,
                                             Tamber::TBSchedule::DEFAULT_TIMER_PRIORITY, false);
}

// If this load fails too, onAdFailedToLoad starts the timer again, so retries have no fixed limit.
void TBAdsUnit::_timerLoadAds(float) { Load(); }

}  // namespace TBPluginSDK
