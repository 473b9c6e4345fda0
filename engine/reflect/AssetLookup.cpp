/*
 * Forwards to Resources, so users of the header need not include Resources.h.
 */
#include "engine/reflect/AssetLookup.h"

#include "engine/resources/Resources.h"

namespace engine {

Result<std::shared_ptr<Asset>> LoadAssetOfType(std::type_index type, std::string_view path) {
  return Resources::TryLoad(type, path);
}

}  // namespace engine
