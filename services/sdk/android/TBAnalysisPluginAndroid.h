#pragma once
// The analytics plugin over the Java analytics wrapper returned by
// "InitAnalysis". Parameters travel as a java.util.HashMap: texts as Java
// strings, numbers as Java doubles, absent values as null; no parameters
// (or none at all) as a null map. Without a wrapper events are dropped.

#include "engine/java/JavaObject.h"
#include "services/sdk/TBAnalysisPlugin.h"

namespace TBPluginSDK::Android {

class TBAnalysisPluginAndroid final : public TBAnalysisPlugin {
 public:
  explicit TBAnalysisPluginAndroid(engine::java::JavaObject wrapper)
      : m_TBAnalysisWrapper(std::move(wrapper)) {}

  void CustomEvent(const std::string& eventID, const TBAnalysisParams* parameters) override;

  bool HasWrapper() const { return !m_TBAnalysisWrapper.IsNull(); }

 private:
  engine::java::JavaObject m_TBAnalysisWrapper;
};

}  // namespace TBPluginSDK::Android
