/*
 * Hands out the settings asset, or one default object shared by all callers when the asset does
 * not load.
 */
#include "services/startup/LWServiceSettings.h"

#include "engine/resources/Resources.h"

namespace lockwise {

namespace {

std::shared_ptr<LWServiceSettings> Loaded() {
  engine::Result<std::shared_ptr<LWServiceSettings>> loaded =
      engine::Resources::TryLoad<LWServiceSettings>(LWServiceSettings::kResourcePath);
  if (loaded.ok()) return *loaded;
  // Static, so a change by WithoutDesktopAdverts is still there at the next Get.
  static const auto defaults = std::make_shared<LWServiceSettings>();
  return defaults;
}

}  // namespace

std::shared_ptr<const LWServiceSettings> LWServiceSettings::Get() { return Loaded(); }

void LWServiceSettings::WithoutDesktopAdverts() { Loaded()->m_DesktopAdsFailRate = 1; }

}  // namespace lockwise
