/*
 * Creates the advert and analytics plugins when their Init calls arrive, from the options stored
 * at construction. Until then the accessors return null. This object owns both plugins, and a
 * repeated Init replaces its plugin, so callers must not keep an earlier pointer.
 */
#include "services/sdk/desktop/TBPluginSDKDesktop.h"

#include "engine/platform/Application.h"
#include "services/sdk/desktop/IDesktopAdPresenter.h"
#include "services/sdk/desktop/TBAnalysisPluginDesktop.h"

namespace TBPluginSDK::Desktop {

TBPluginSDKDesktop::TBPluginSDKDesktop(DesktopSystemOptions options) : m_options(std::move(options)) {}

// Defined here because the header only forward-declares TBAnalysisPluginDesktop, and unique_ptr
// needs the complete type to delete it.
TBPluginSDKDesktop::~TBPluginSDKDesktop() = default;

void TBPluginSDKDesktop::InitADS(const std::string& adsCfg, float) {
  std::unique_ptr<IDesktopAdPresenter> presenter;
  // Calling an empty std::function would throw, so without a factory the presenter stays null.
  if (m_options.makePresenter) presenter = m_options.makePresenter();
  m_ads = std::make_unique<TBADSPluginDesktop>(adsCfg, m_options.ads, std::move(presenter));
}

void TBPluginSDKDesktop::InitAnalysis(const std::string&) {
  m_analysis = std::make_unique<TBAnalysisPluginDesktop>(m_options.analyticsPath);
}

void TBPluginSDKDesktop::InitOtherSDK(const std::string&) { m_otherSDKStarted = true; }

void TBPluginSDKDesktop::ExiteGame() { engine::Application::Quit(); }

TBPluginSDK::TBADSPlugin* TBPluginSDKDesktop::TBADSPlugin() { return m_ads.get(); }

TBPluginSDK::TBAnalysisPlugin* TBPluginSDKDesktop::TBAnalysisPlugin() { return m_analysis.get(); }

}  // namespace TBPluginSDK::Desktop
