#pragma once
// Loads an asset of a registered kind for a field that names it by path.

#include <memory>
#include <string_view>
#include <typeindex>

#include "engine/core/Status.h"

namespace engine {

class Asset;

Result<std::shared_ptr<Asset>> LoadAssetOfType(std::type_index type, std::string_view path);

}  // namespace engine
