/*
 * Owns the platform system and forwards calls to it, answering null or empty while there is none.
 * The two listeners are kept apart from it as atomics, because SDK threads read them while the
 * main thread may swap them. A counter marks each point where plugin pointers may have changed.
 */
#include "services/sdk/TBPluginSDKMgr.h"

#include <atomic>
#include <stdexcept>

#include "services/sdk/TBPluginListener.h"
#include "services/sdk/TBSystem.h"

namespace TBPluginSDK {

namespace {
// Never destroyed at exit: a system's threads and scene objects may outlive
// the statics they use. Replaced and Reset delete it while all is alive.
TBSystem* m_System = nullptr;
std::atomic<ITBADSListener*> m_ADSListener{nullptr};
// Readers get their own shared reference, so a listener in use survives being replaced by Init or
// Reset.
std::atomic<std::shared_ptr<TBPluginSDK::TBPluginListener>> m_TBPluginListener;
uint64_t m_PluginGeneration = 0;
}  // namespace

void TBPluginSDKMgr::Init(std::unique_ptr<TBSystem> system) {
  if (!system) throw std::invalid_argument("System is Null");
  delete m_System;
  m_System = system.release();
  ++m_PluginGeneration;
  // Must exist before the next call, in which the system hands it to the SDK.
  m_TBPluginListener.store(std::make_shared<TBPluginSDK::TBPluginListener>());
  m_System->InitTBPluginListener();
}

void TBPluginSDKMgr::InitADS(const std::string& adsCfg, float scaleFactor) {
  // Counted even without a system; holders may then look their plugin up once too often, but do
  // not miss a change.
  ++m_PluginGeneration;
  if (m_System) m_System->InitADS(adsCfg, scaleFactor);
}

void TBPluginSDKMgr::InitAnalysis(const std::string& analysisCfg) {
  if (m_System) m_System->InitAnalysis(analysisCfg);
}

void TBPluginSDKMgr::InitOtherSDK(const std::string& otherSDKCfg) {
  if (m_System) m_System->InitOtherSDK(otherSDKCfg);
}

void TBPluginSDKMgr::ExiteGame() {
  if (m_System) m_System->ExiteGame();
}

void TBPluginSDKMgr::SetAppPauseOnBackground(bool pause) {
  if (m_System) m_System->SetAppPauseOnBackground(pause);
}

std::string TBPluginSDKMgr::ChannelName() { return m_System ? m_System->ChannelName() : ""; }

TBPluginSDK::TBADSPlugin* TBPluginSDKMgr::TBADSPlugin() {
  return m_System ? m_System->TBADSPlugin() : nullptr;
}

TBPluginSDK::TBAnalysisPlugin* TBPluginSDKMgr::TBAnalysisPlugin() {
  return m_System ? m_System->TBAnalysisPlugin() : nullptr;
}

ITBADSListener* TBPluginSDKMgr::ADSListener() { return m_ADSListener.load(); }

// Only the pointer is kept and it is never deleted here, so the listener's lifetime is the
// caller's concern.
void TBPluginSDKMgr::SetADSListener(ITBADSListener* listener) { m_ADSListener.store(listener); }

std::shared_ptr<TBPluginSDK::TBPluginListener> TBPluginSDKMgr::TBPluginListener() {
  return m_TBPluginListener.load();
}

TBSystem* TBPluginSDKMgr::System() { return m_System; }

uint64_t TBPluginSDKMgr::PluginGeneration() { return m_PluginGeneration; }

void TBPluginSDKMgr::Reset() {
  // Both listeners go before the system, so a callback that looks one up during the system's
  // destruction finds null.
  m_ADSListener.store(nullptr);
  m_TBPluginListener.store(nullptr);
  delete m_System;
  m_System = nullptr;
  // Counts on instead of returning to 0, so a number saved before Reset does not match afterwards.
  ++m_PluginGeneration;
}

}  // namespace TBPluginSDK
