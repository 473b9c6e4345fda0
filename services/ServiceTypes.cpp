/*
 * Registers the service types once per run: channel types first, then the settings asset with its
 * fields by name. A static flag turns repeated calls into no-ops.
 */
#include "services/ServiceTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "services/channel/ChannelTypes.h"
#include "services/startup/LWServiceSettings.h"

namespace lockwise {

void RegisterServiceTypes() {
  static bool done = false;
  if (done) return;
  // Set before the work starts, so a call made from within the registration also returns at once.
  done = true;
  TBChannel::RegisterChannelTypes();
  engine::RegisterDataAsset<LWServiceSettings>("LWServiceSettings")
      .Field("m_LaunchKey", &LWServiceSettings::m_LaunchKey)
      .Field("m_DesktopChannelName", &LWServiceSettings::m_DesktopChannelName)
      .Field("m_DesktopAdsLoadSeconds", &LWServiceSettings::m_DesktopAdsLoadSeconds)
      .Field("m_DesktopAdsFailRate", &LWServiceSettings::m_DesktopAdsFailRate)
      .Field("m_DesktopAdsVideoSeconds", &LWServiceSettings::m_DesktopAdsVideoSeconds)
      .Field("m_DesktopAnalyticsFile", &LWServiceSettings::m_DesktopAnalyticsFile);
}

}  // namespace lockwise
