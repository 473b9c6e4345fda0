/*
 * Holds one replaceable key-to-text function for the whole process.
 */
#include "services/sdk/TBSdkTexts.h"

namespace TBPluginSDK {
namespace {
// Built on first call, so static initialisation order does not matter.
TBTextSource& Source() {
  static TBTextSource source;
  return source;
}
}  // namespace

void SetTextSource(TBTextSource source) { Source() = std::move(source); }

std::string SdkText(const std::string& key) { return Source() ? Source()(key) : key; }

}  // namespace TBPluginSDK
