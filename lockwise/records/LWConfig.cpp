/*
 * Loads the shared configuration once, on first use, and falls back to a default-constructed one,
 * so SP does not return null.
 */
#include "lockwise/records/LWConfig.h"

#include <memory>

#include "engine/resources/Resources.h"

namespace lockwise {

LWConfig* LWConfig::SP() {
  static std::shared_ptr<LWConfig> instance = [] {
    std::shared_ptr<LWConfig> loaded = engine::Resources::Load<LWConfig>("LWConfig");
    return loaded ? loaded : std::make_shared<LWConfig>();
  }();
  return instance.get();
}

}  // namespace lockwise
