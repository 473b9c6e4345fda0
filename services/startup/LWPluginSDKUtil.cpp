/*
 * Starts the platform services in a fixed order: the key is stored, the system goes to
 * TBPluginSDKMgr, then come the other SDKs and analytics, and last the adverts from a delayed
 * routine. Each step asks ReadConfig for its text and skips its service on nullopt. The key stays
 * in static state because the advert step reads it after Init has returned.
 */
#include "services/startup/LWPluginSDKUtil.h"

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "framework/director/TBDirector.h"
#include "framework/save/TBEncrypt.h"
#include "services/analytics/LWAnalysis.h"
#include "services/analytics/LWAnalysisAdpater.h"
#include "services/gameads/LWADSManager.h"
#include "services/sdk/TBPluginSDKMgr.h"
#include "services/sdk/TBSystem.h"
#include "services/startup/PlatformSystem.h"
#include "services/startup/TBAdsToLWAdsAdpater.h"

namespace lockwise {

using TBPluginSDK::TBPluginSDKMgr;

void LWPluginSDKUtil::Init(const std::string& key) { Init(key, CreatePlatformSystem()); }

void LWPluginSDKUtil::Init(const std::string& key, std::unique_ptr<TBPluginSDK::TBSystem> system) {
  m_Key.assign(key.begin(), key.end());
  TBPluginSDKMgr::Init(std::move(system));
  _initOtherSDKCfg();
  _initAnalytics();
  // The director runs the routine, so without one the adverts are not started.
  if (Tamber::TBDirector* director = Tamber::TBDirector::SP())
    director->StartRoutine(delayInitADS(), "delayInitADS");
}

std::optional<std::string> LWPluginSDKUtil::ReadConfig(const char* resource) {
  static constexpr std::string_view kExtensions[] = {".bytes"};
  // A missing resource is a normal way to leave a service off and is not logged, unlike a failed
  // read or decipher.
  if (!engine::Resources::Exists(resource, kExtensions)) return std::nullopt;
  engine::Result<std::vector<uint8_t>> bytes = engine::Resources::ReadBytes(resource, kExtensions);
  if (!bytes.ok()) {
    engine::log::Error("LWPluginSDKUtil: " + bytes.message());
    return std::nullopt;
  }
  std::optional<std::string> text = Tamber::TBEncrypt::DecryptToString(*bytes, m_Key);
  if (!text) {
    // Only the name: the content and the key are secrets.
    engine::log::Error(std::string("LWPluginSDKUtil: ") + resource +
                       " does not decipher with the launch key");
  }
  return text;
}

void LWPluginSDKUtil::_initOtherSDKCfg() {
  std::optional<std::string> text = ReadConfig(OtherSDKCfg);
  if (!text) return;
  TBPluginSDKMgr::InitOtherSDK(*text);
  // Reached only with a readable configuration; otherwise the escape button gets no exit handler
  // from here.
  Tamber::TBDirector::EscapeButtonMethod.Add(
      Tamber::TBDirector::EscapeButtonHandle::Bind<&TBPluginSDKMgr::ExiteGame>());
}

void LWPluginSDKUtil::_initAnalytics() {
  std::optional<std::string> text = ReadConfig(AnalyticsCfg);
  if (!text) return;
  TBPluginSDKMgr::InitAnalysis(*text);
  LWAnalysis::Init(std::make_shared<LWAnalysisAdpater>());
}

engine::Routine LWPluginSDKUtil::delayInitADS() {
  co_await engine::WaitForSeconds{kAdsDelaySeconds};
  std::optional<std::string> text = ReadConfig(ADSCfg);
  if (!text) co_return;
  auto adapter = std::make_shared<TBAdsToLWAdsAdpater>();
  // The adapter receives the inverse of the UI scale, so 2 becomes 0.5. A missing director or a
  // scale of zero or less gives 1, which also avoids a division by zero.
  const float uiScale = Tamber::TBDirector::SP() ? Tamber::TBDirector::SP()->UIScale() : 1.0f;
  adapter->Init(*text, uiScale > 0 ? 1 / uiScale : 1.0f);
  LWADSManager::Init(adapter);
}

}  // namespace lockwise
