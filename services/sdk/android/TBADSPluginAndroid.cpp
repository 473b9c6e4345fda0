/*
 * Forwards advert operations to the Java wrapper as calls of the same name. Those that take only
 * an advert name go through call or ask; ForceUpdatePosition has two more arguments and calls the
 * wrapper itself. Failures are logged and not passed on to the caller.
 */
#include "services/sdk/android/TBADSPluginAndroid.h"

#include "engine/log/Log.h"

namespace TBPluginSDK::Android {

namespace {
void report(const engine::Status& s) {
  if (!s.ok()) engine::log::Error("TBADSPluginAndroid: " + s.message());
}
}  // namespace

// The Java method is given by name as text, so the compiler cannot check the spelling against the
// Java class.
void TBADSPluginAndroid::call(const char* method, const std::string& name) {
  if (m_TBADSWarpper.IsNull()) return;
  report(m_TBADSWarpper.Call<void>(method, name));
}

// A failed call answers false just like a real no; only the log tells the two apart.
bool TBADSPluginAndroid::ask(const char* method, const std::string& name) {
  if (m_TBADSWarpper.IsNull()) return false;
  engine::Result<bool> answer = m_TBADSWarpper.Call<bool>(method, name);
  if (!answer.ok()) {
    report(answer.status());
    return false;
  }
  return *answer;
}

void TBADSPluginAndroid::Create(const std::string& name) { call("Create", name); }
void TBADSPluginAndroid::LoadAds(const std::string& name) { call("LoadAds", name); }
void TBADSPluginAndroid::ShowAds(const std::string& name) { call("ShowAds", name); }
void TBADSPluginAndroid::HideAds(const std::string& name) { call("HideAds", name); }
void TBADSPluginAndroid::Destory(const std::string& name) { call("Destory", name); }
bool TBADSPluginAndroid::AdsIsReady(const std::string& name) { return ask("AdsIsReady", name); }
bool TBADSPluginAndroid::IsPermission(const std::string& name) { return ask("IsPermission", name); }

void TBADSPluginAndroid::ForceUpdatePosition(const std::string& name, int x, int y) {
  if (m_TBADSWarpper.IsNull()) return;
  report(m_TBADSWarpper.Call<void>("ForceUpdatePosition", name, x, y));
}

}  // namespace TBPluginSDK::Android
