/*
 * A plain holder: it takes the Java object over by move, lends it out by reference and makes no
 * calls on it.
 */
#pragma once
// Keeps the object the Java "InitOtherSDK" returned.

#include "engine/java/JavaObject.h"
#include "services/sdk/TBOtherSDKPlugin.h"

namespace TBPluginSDK::Android {

class TBOtherSDKPluginAndroid final : public TBOtherSDKPlugin {
 public:
  explicit TBOtherSDKPluginAndroid(engine::java::JavaObject wrapper)
      : m_TBOtherSDKWrapper(std::move(wrapper)) {}

  // The reference is valid only while this plugin lives.
  const engine::java::JavaObject& wrapper() const { return m_TBOtherSDKWrapper; }

 private:
  engine::java::JavaObject m_TBOtherSDKWrapper;
};

}  // namespace TBPluginSDK::Android
