/*
 * Shows an interstitial advert through the ads plugin, either on request or from a timer. Init
 * picks the mode, and a positive interval puts _interstitialTime on the schedule, which either
 * shows the advert itself or sets m_TimeFull for ShowAds to use up. The closing callback loads the
 * next advert.
 */
#include "services/ads/TBInterstitialUnit.h"

#include "framework/events/TBEventManager.h"
#include "framework/schedule/TBSchedule.h"
#include "services/ads/TBAdsManager.h"
#include "services/sdk/TBADSPlugin.h"
#include "services/sdk/TBPluginSDKMgr.h"

namespace TBPluginSDK {

void TBInterstitialUnit::Init(bool autoShow, float time) {
  m_TimeFullAuto = autoShow;
  m_FullTime = time;
  if (time > 0) {
    m_Timing = true;
    Tamber::TBSchedule::SP()->AddScheduleEntry(
        Tamber::TBLoopHandler::Bind<&TBInterstitialUnit::_interstitialTime>(this), this,
        Tamber::TBSchedule::DEFAULT_ENTRY_PRIORITY, false);
  }
}

TBAdsCode TBInterstitialUnit::_showInterstitial() {
  TBADSPlugin* p = Plugin();
  if (!p || !p->AdsIsReady(m_AdsID)) return TBAdsCode::NoReady;
  p->ShowAds(m_AdsID);
  return TBAdsCode::OK;
}

TBAdsCode TBInterstitialUnit::ShowAds() {
  if (m_TimeFullAuto) return TBAdsCode::None;
  if (m_FullTime <= 0) return _showInterstitial();
  if (!m_TimeFull) return TBAdsCode::None;
  TBAdsCode r = _showInterstitial();
  // NoReady leaves m_TimeFull set, so the next request tries again without waiting for another
  // interval.
  if (r == TBAdsCode::OK) {
    m_TimeFull = false;
    m_Timing = true;
  }
  return r;
}

void TBInterstitialUnit::_interstitialTime(float dlt) {
  if (!m_Timing) return;
  m_CurTime += dlt;
  if (m_CurTime < m_FullTime) return;
  // With an interval of 60, a count of 59.9 plus a step of 0.2 sets the flag and drops the extra
  // 0.1. The count then stands still until ShowAds succeeds.
  if (!m_TimeFullAuto) {
    m_TimeFull = true;
    m_Timing = false;
    m_CurTime = 0;
    return;
  }
  // Automatic mode retries every frame until an advert is shown.
  if (m_IsFailed || _showInterstitial() != TBAdsCode::OK) return;
  m_CurTime = 0;
}

void TBInterstitialUnit::onAdOpened() {
  TBPluginSDKMgr::SetAppPauseOnBackground(true);
  Tamber::TBEventManager::SP()->ExecuteEvent(TBAdsManager::Interstitial_Opened);
}

void TBInterstitialUnit::onAdClosed() {
  TBPluginSDKMgr::SetAppPauseOnBackground(false);
  Tamber::TBEventManager::SP()->ExecuteEvent(TBAdsManager::Interstitial_Closed);
  Load();
}

}  // namespace TBPluginSDK
