#pragma once
// The advert plugin over the Java ads wrapper returned by "InitAds". Without
// a wrapper every operation does nothing and the questions answer false.

#include "engine/java/JavaObject.h"
#include "services/sdk/TBADSPlugin.h"

namespace TBPluginSDK::Android {

class TBADSPluginAndroid final : public TBADSPlugin {
 public:
  explicit TBADSPluginAndroid(engine::java::JavaObject wrapper) : m_TBADSWarpper(std::move(wrapper)) {}

  void Create(const std::string& name) override;
  void LoadAds(const std::string& name) override;
  void ShowAds(const std::string& name) override;
  void HideAds(const std::string& name) override;
  bool AdsIsReady(const std::string& name) override;
  void ForceUpdatePosition(const std::string& name, int x, int y) override;
  void Destory(const std::string& name) override;
  bool IsPermission(const std::string& name) override;

  bool HasWrapper() const { return !m_TBADSWarpper.IsNull(); }

 private:
  void call(const char* method, const std::string& name);
  bool ask(const char* method, const std::string& name);

  engine::java::JavaObject m_TBADSWarpper;
};

}  // namespace TBPluginSDK::Android
