/*
 * Get tries the asset on each call; when that fails it returns one shared default object, built on
 * the first failure and reused afterwards.
 */
#include "services/startup/LWServiceSettings.h"

#include "engine/resources/Resources.h"

namespace lockwise {

std::shared_ptr<const LWServiceSettings> LWServiceSettings::Get() {
  engine::Result<std::shared_ptr<LWServiceSettings>> loaded =
      engine::Resources::TryLoad<LWServiceSettings>(kResourcePath);
  if (loaded.ok()) return *loaded;
  static const auto defaults = std::make_shared<const LWServiceSettings>();
  return defaults;
}

}  // namespace lockwise
