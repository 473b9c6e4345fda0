#pragma once
// Bridge errors made fit for the log when the call's arguments are secret.

#include <string>
#include <string_view>

namespace TBPluginSDK::Android {

// "Java call C.m failed: java.lang.X: <message>" becomes
// "Java call C.m failed: java.lang.X"; other texts stay as they are.
std::string WithoutExceptionMessage(std::string_view error);

}  // namespace TBPluginSDK::Android
