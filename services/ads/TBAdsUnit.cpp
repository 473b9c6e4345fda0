#include "services/ads/TBAdsUnit.h"

#include "framework/events/TBEventManager.h"
#include "framework/schedule/TBSchedule.h"
#include "services/sdk/TBADSPlugin.h"
#include "services/sdk/TBPluginSDKMgr.h"

namespace TBPluginSDK {

TBAdsUnit::TBAdsUnit(std::string adsID, bool isRewardedvideo)
    : m_AdsID(std::move(adsID)), m_IsRewardedVideoAds(isRewardedvideo) {}

TBAdsUnit::~TBAdsUnit() {
  if (auto* schedule = Tamber::TBSchedule::SP()) schedule->RemoveAllSchedule(this);
  if (auto* events = Tamber::TBEventManager::SP()) events->RemoveAllEvent(this);
}

void TBAdsUnit::Create() {
  m_TBADSPlugin = TBPluginSDKMgr::TBADSPlugin();
  if (m_TBADSPlugin) m_TBADSPlugin->Create(m_AdsID);
}

void TBAdsUnit::Load() {
  if (m_TBADSPlugin) m_TBADSPlugin->LoadAds(m_AdsID);
}

TBAdsCode TBAdsUnit::ShowAds() {
  m_IsShow = true;
  return TBAdsCode::None;
}

void TBAdsUnit::HideAds() {
  m_IsShow = false;
  if (m_TBADSPlugin) m_TBADSPlugin->HideAds(m_AdsID);
}

bool TBAdsUnit::AdsIsReady() { return m_TBADSPlugin && m_TBADSPlugin->AdsIsReady(m_AdsID); }

void TBAdsUnit::ForceUpdatePosition(int x, int y) {
  if (m_TBADSPlugin) m_TBADSPlugin->ForceUpdatePosition(m_AdsID, x, y);
}

void TBAdsUnit::Destory() {
  if (m_TBADSPlugin) m_TBADSPlugin->Destory(m_AdsID);
}

bool TBAdsUnit::IsPermission() { return m_TBADSPlugin && m_TBADSPlugin->IsPermission(m_AdsID); }

void TBAdsUnit::onAdLoaded() {
  m_IsFailed = false;
  Tamber::TBSchedule::SP()->RemoveSchedule(Tamber::TBLoopHandler::Bind<&TBAdsUnit::_timerLoadAds>(this),
                                           this);
}

void TBAdsUnit::onAdFailedToLoad() {
  m_IsFailed = true;
  // Registering the same (handler, owner) again restarts the one timer.
  Tamber::TBSchedule::SP()->AddScheduleTimer(
      Tamber::TBLoopHandler::Bind<&TBAdsUnit::_timerLoadAds>(this), this, m_ReLoadTime, 0, 0,
      Tamber::TBSchedule::DEFAULT_TIMER_PRIORITY, false);
}

void TBAdsUnit::_timerLoadAds(float) { Load(); }

}  // namespace TBPluginSDK
