#pragma once
// Data assets: registered types (TypeKind::DataAsset) read from a JSON object
// of their fields at "<path>.json". Registering the loader for each data
// asset type lets Resources::Load<T>("TBEngineConfig") work for any of them.

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/Status.h"

namespace engine {

class Asset;
struct TypeInfo;

// Registers a resource loader for every registered data asset type.
void RegisterDataAssetLoaders();
// Reads a data asset of `type` from the JSON text (tests and tools).
Result<std::shared_ptr<Asset>> LoadDataAsset(const TypeInfo& type, std::string_view text,
                                             const std::string& file);

}  // namespace engine
