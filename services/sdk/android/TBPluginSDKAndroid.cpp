/*
 * Starts the Java SDK's services and keeps what they return. The constructor finds the entry
 * class; InitADS, InitAnalysis and InitOtherSDK call static Java methods on it and wrap the
 * returned objects in plugins. InitADS and InitTBPluginListener first build a native listener and
 * pass its proxy along. Without the entry class the calls do nothing or give an empty answer.
 */
#include "services/sdk/android/TBPluginSDKAndroid.h"

#include "engine/log/Log.h"
#include "services/sdk/android/JavaErrors.h"
#include "services/sdk/android/TBADSPluginAndroid.h"
#include "services/sdk/android/TBAnalysisPluginAndroid.h"
#include "services/sdk/android/TBOtherSDKPluginAndroid.h"
#include "services/sdk/android/Utils.h"

namespace TBPluginSDK::Android {

namespace {
void report(const engine::Status& s) {
  if (!s.ok()) engine::log::Error("TBPluginSDKAndroid: " + s.message());
}

// The configuration calls carry secrets that an exception message may quote.
void reportInit(const engine::Status& s) {
  if (!s.ok()) engine::log::Error("TBPluginSDKAndroid: " + WithoutExceptionMessage(s.message()));
}
}  // namespace

// A class that cannot be found is logged once here; the other methods then see HasJavaClass answer
// false and return quietly.
TBPluginSDKAndroid::TBPluginSDKAndroid() {
  engine::Result<engine::java::JavaClass> cls = engine::java::JavaClass::Find(Utils::TBPluginSDKClassName);
  if (cls.ok())
    m_TBPluginSDKJavaClass = std::move(*cls);
  else
    report(cls.status());
}

// Defaulted here because the header only declares the plugin types, and unique_ptr needs the
// complete type to delete its object.
TBPluginSDKAndroid::~TBPluginSDKAndroid() = default;

void TBPluginSDKAndroid::InitTBPluginListener() {
  if (!HasJavaClass()) return;
  engine::Result<TBPluginListenerAndroid> listener = TBPluginListenerAndroid::Create();
  if (!listener.ok()) return report(listener.status());
  // Stored before the Java call, so that the proxy Java receives belongs to an object that
  // outlives this function.
  m_TBPluginListenerAndroid = std::move(*listener);
  report(m_TBPluginSDKJavaClass.CallStatic<void>("InitTBPluginListener", m_TBPluginListenerAndroid->proxy()));
}

void TBPluginSDKAndroid::InitADS(const std::string& adsCfg, float scaleFactor) {
  if (!HasJavaClass()) return;
  engine::Result<TBADSListener> listener = TBADSListener::Create();
  if (!listener.ok()) return report(listener.status());
  // Moved into the member first, since adverts report through this proxy long after InitAds has
  // returned.
  m_TBADSListener = std::move(*listener);
  engine::Result<engine::java::JavaObject> wrapper =
      m_TBPluginSDKJavaClass.CallStatic<engine::java::JavaObject>("InitAds", adsCfg, scaleFactor,
                                                                  m_TBADSListener->proxy());
  // On failure m_TBADSPlugin stays as it was, null after a first attempt, while the listener just
  // made is kept.
  if (!wrapper.ok()) return reportInit(wrapper.status());
  // An ok result that holds a null object still makes a plugin, so HasWrapper has to be asked to
  // tell whether it does anything.
  m_TBADSPlugin = std::make_unique<TBADSPluginAndroid>(std::move(*wrapper));
}

void TBPluginSDKAndroid::InitAnalysis(const std::string& analysisCfg) {
  if (!HasJavaClass()) return;
  engine::Result<engine::java::JavaObject> wrapper =
      m_TBPluginSDKJavaClass.CallStatic<engine::java::JavaObject>("InitAnalysis", analysisCfg);
  if (!wrapper.ok()) return reportInit(wrapper.status());
  m_TBAnalysisPlugin = std::make_unique<TBAnalysisPluginAndroid>(std::move(*wrapper));
}

void TBPluginSDKAndroid::InitOtherSDK(const std::string& otherSDKCfg) {
  if (!HasJavaClass()) return;
  engine::Result<engine::java::JavaObject> wrapper =
      m_TBPluginSDKJavaClass.CallStatic<engine::java::JavaObject>("InitOtherSDK", otherSDKCfg);
  if (!wrapper.ok()) return reportInit(wrapper.status());
  m_TBOtherSDKPlugin = std::make_unique<TBOtherSDKPluginAndroid>(std::move(*wrapper));
}

void TBPluginSDKAndroid::ExiteGame() {
  if (HasJavaClass()) report(m_TBPluginSDKJavaClass.CallStatic<void>("ExiteGame"));
}

// An empty text stands for a missing class as well as for a failed call.
std::string TBPluginSDKAndroid::ChannelName() {
  if (!HasJavaClass()) return {};
  engine::Result<std::string> name = m_TBPluginSDKJavaClass.CallStatic<std::string>("GetChannelName");
  if (!name.ok()) {
    report(name.status());
    return {};
  }
  return *name;
}

// The plugin stays owned here. Do not keep the pointer across another InitADS, which replaces the
// object.
TBPluginSDK::TBADSPlugin* TBPluginSDKAndroid::TBADSPlugin() { return m_TBADSPlugin.get(); }

TBPluginSDK::TBAnalysisPlugin* TBPluginSDKAndroid::TBAnalysisPlugin() { return m_TBAnalysisPlugin.get(); }

}  // namespace TBPluginSDK::Android
