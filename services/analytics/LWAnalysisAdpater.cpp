/*
 * Looks the plugin up at each event, so a replaced system is followed and no pointer goes stale.
 */
#include "services/analytics/LWAnalysisAdpater.h"

#include "services/sdk/TBPluginSDKMgr.h"

namespace lockwise {

void LWAnalysisAdpater::CustomEvent(const std::string& eventID, const TBAnalysisParams* parameters) {
  if (auto* plugin = TBPluginSDK::TBPluginSDKMgr::TBAnalysisPlugin())
    plugin->CustomEvent(eventID, parameters);
}

}  // namespace lockwise
