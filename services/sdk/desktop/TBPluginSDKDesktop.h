#pragma once
// The plugin SDK of the desktop build: simulated adverts, analytics written
// to a JSON-lines file in the data folder, the channel name from the service
// settings, and exit that quits the game.

#include <functional>
#include <memory>
#include <string>

#include "services/sdk/TBSystem.h"
#include "services/sdk/desktop/IDesktopAdPresenter.h"
#include "services/sdk/desktop/TBADSPluginDesktop.h"

namespace TBPluginSDK::Desktop {

class TBAnalysisPluginDesktop;

struct DesktopSystemOptions {
  std::string channelName = "googleplay";
  DesktopAdsOptions ads;
  std::string analyticsPath;  // full path of the JSON-lines file
  // Makes the presenter of the full-screen adverts; null draws nothing.
  std::function<std::unique_ptr<IDesktopAdPresenter>()> makePresenter;
};

class TBPluginSDKDesktop final : public TBSystem {
 public:
  explicit TBPluginSDKDesktop(DesktopSystemOptions options);
  ~TBPluginSDKDesktop() override;

  void InitADS(const std::string& adsCfg, float scaleFactor) override;
  void InitAnalysis(const std::string& analysisCfg) override;
  void InitOtherSDK(const std::string& otherSDKCfg) override;
  void InitTBPluginListener() override {}
  void ExiteGame() override;
  std::string ChannelName() override { return m_options.channelName; }
  TBPluginSDK::TBADSPlugin* TBADSPlugin() override;
  TBPluginSDK::TBAnalysisPlugin* TBAnalysisPlugin() override;

  TBADSPluginDesktop* AdsPlugin() const { return m_ads.get(); }
  bool OtherSDKStarted() const { return m_otherSDKStarted; }

 private:
  DesktopSystemOptions m_options;
  std::unique_ptr<TBADSPluginDesktop> m_ads;
  std::unique_ptr<TBAnalysisPluginDesktop> m_analysis;
  bool m_otherSDKStarted = false;
};

}  // namespace TBPluginSDK::Desktop
