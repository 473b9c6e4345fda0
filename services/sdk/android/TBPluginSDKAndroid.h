#pragma once
// The plugin SDK of the Android application, reached over the Java bridge as
// "com.tamber.tbpluginsdk.TBPluginSDK". Also runs on the desktop inside an
// embedded JVM (tests). A failing Java call is logged (never with the config
// texts) and leaves the matching service off.

#include <memory>
#include <optional>

#include "engine/java/JavaClass.h"
#include "services/sdk/TBSystem.h"
#include "services/sdk/android/TBADSListener.h"
#include "services/sdk/android/TBPluginListenerAndroid.h"

namespace TBPluginSDK::Android {

class TBADSPluginAndroid;
class TBAnalysisPluginAndroid;
class TBOtherSDKPluginAndroid;

class TBPluginSDKAndroid final : public TBSystem {
 public:
  // Finds the SDK's entry class.
  TBPluginSDKAndroid();
  ~TBPluginSDKAndroid() override;

  void InitADS(const std::string& adsCfg, float scaleFactor) override;
  void InitAnalysis(const std::string& analysisCfg) override;
  void InitOtherSDK(const std::string& otherSDKCfg) override;
  void InitTBPluginListener() override;
  void ExiteGame() override;
  std::string ChannelName() override;
  TBPluginSDK::TBADSPlugin* TBADSPlugin() override;
  TBPluginSDK::TBAnalysisPlugin* TBAnalysisPlugin() override;

  bool HasJavaClass() const { return !m_TBPluginSDKJavaClass.IsNull(); }
  TBOtherSDKPluginAndroid* OtherSDKPlugin() const { return m_TBOtherSDKPlugin.get(); }

 private:
  engine::java::JavaClass m_TBPluginSDKJavaClass;
  std::unique_ptr<TBADSPluginAndroid> m_TBADSPlugin;
  std::unique_ptr<TBAnalysisPluginAndroid> m_TBAnalysisPlugin;
  std::unique_ptr<TBOtherSDKPluginAndroid> m_TBOtherSDKPlugin;
  std::optional<TBADSListener> m_TBADSListener;
  std::optional<TBPluginListenerAndroid> m_TBPluginListenerAndroid;
};

}  // namespace TBPluginSDK::Android
