/*
 * Sends analytics events to the Java wrapper, first turning their parameters into a Java map.
 * CustomEvent collects the converted pairs, builds the map from them and passes it on with the
 * event id; a failure on the way is logged and ends there.
 */
#include "services/sdk/android/TBAnalysisPluginAndroid.h"

#include "engine/java/JavaHashMap.h"
#include "engine/log/Log.h"

namespace TBPluginSDK::Android {

namespace {
engine::java::JavaMapValue toJava(const TBAnalysisValue& value) {
  // The lambda's stated return type lets both branches yield a JavaMapValue, whichever alternative
  // is held.
  return std::visit(
      [](const auto& v) -> engine::java::JavaMapValue {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::monostate>)
          return std::monostate{};
        else
          return v;
      },
      value);
}
}  // namespace

void TBAnalysisPluginAndroid::CustomEvent(const std::string& eventID, const TBAnalysisParams* parameters) {
  if (m_TBAnalysisWrapper.IsNull()) return;
  engine::java::JavaObject map;
  if (parameters && !parameters->empty()) {
    std::vector<std::pair<std::string, engine::java::JavaMapValue>> entries;
    entries.reserve(parameters->size());
    for (const auto& [key, value] : *parameters) entries.emplace_back(key, toJava(value));
    engine::Result<engine::java::JavaObject> made = engine::java::MakeJavaHashMap(entries);
    if (!made.ok()) {
      engine::log::Error("TBAnalysisPluginAndroid: " + made.message());
      // The event is dropped whole rather than sent without its parameters.
      return;
    }
    map = std::move(*made);
  }
  engine::Status s = m_TBAnalysisWrapper.Call<void>("CustomEvent", eventID, map);
  if (!s.ok()) engine::log::Error("TBAnalysisPluginAndroid: " + s.message());
}

}  // namespace TBPluginSDK::Android
