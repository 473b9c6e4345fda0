/*
 * Chooses the plugin SDK at compile time. Android's system takes no options here, while the
 * desktop one is built from the service settings.
 */
#include "services/startup/PlatformSystem.h"

#include "engine/platform/Application.h"
#include "services/startup/LWServiceSettings.h"

#if defined(__ANDROID__)
#include "services/sdk/android/TBPluginSDKAndroid.h"
#else
#include "services/sdk/desktop/DesktopAdOverlay.h"
#include "services/sdk/desktop/IDesktopAdPresenter.h"
#include "services/sdk/desktop/TBPluginSDKDesktop.h"
#endif

namespace lockwise {

std::unique_ptr<TBPluginSDK::TBSystem> CreatePlatformSystem() {
#if defined(__ANDROID__)
  return std::make_unique<TBPluginSDK::Android::TBPluginSDKAndroid>();
#else
  using namespace TBPluginSDK::Desktop;
  std::shared_ptr<const LWServiceSettings> s = LWServiceSettings::Get();
  DesktopSystemOptions options;
  // An empty name in the settings keeps the default already in DesktopSystemOptions.
  if (!s->m_DesktopChannelName.empty()) options.channelName = s->m_DesktopChannelName;
  options.ads.loadSeconds = s->m_DesktopAdsLoadSeconds;
  options.ads.failRate = s->m_DesktopAdsFailRate;
  options.ads.videoSeconds = s->m_DesktopAdsVideoSeconds;
  // A plain file name inside the data folder, nothing else.
  std::string file = s->m_DesktopAnalyticsFile;
  // Separators and colons could lead out of the data folder, and the dot names are folders. So
  // "logs/a.jsonl" is replaced by the default name, while "a.jsonl" is kept.
  if (file.empty() || file == "." || file == ".." || file.find_first_of("/\\:") != std::string::npos)
    file = "analytics.jsonl";
  options.analyticsPath = engine::Application::PersistentDataPath() + "/" + file;
  // Only the factory is stored; the presenter itself is made when InitADS calls it.
  options.makePresenter = [] { return CreateOverlayPresenter(); };
  return std::make_unique<TBPluginSDKDesktop>(std::move(options));
#endif
}

}  // namespace lockwise
