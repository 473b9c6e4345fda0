/*
 * Shortens a bridge error at the first colon after its failure marker.
 */
#include "services/sdk/android/JavaErrors.h"

namespace TBPluginSDK::Android {

std::string WithoutExceptionMessage(std::string_view error) {
  constexpr std::string_view kMarker = " failed: ";
  const size_t at = error.find(kMarker);
  if (at == std::string_view::npos) return std::string(error);
  // With no further colon, end is npos and substr keeps the text whole.
  const size_t end = error.find(':', at + kMarker.size());
  return std::string(error.substr(0, end));
}

}  // namespace TBPluginSDK::Android
