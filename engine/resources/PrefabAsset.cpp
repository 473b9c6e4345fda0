/*
 * Builds prefab assets from a resource file or from text in memory; both routes go through the
 * base class's object check and name the file as path plus extension.
 */
#include "engine/resources/PrefabAsset.h"

#include <nlohmann/json.hpp>

namespace engine {

PrefabAsset::PrefabAsset(std::string fileName, std::unique_ptr<nlohmann::json> document)
    : JsonDocumentAsset(std::move(fileName), std::move(document)) {}

Result<std::shared_ptr<PrefabAsset>> PrefabAsset::ReadResource(std::string_view path) {
  Result<std::unique_ptr<nlohmann::json>> doc = ReadObject(path, kExtension);
  if (!doc) return doc.status();
  return std::make_shared<PrefabAsset>(std::string(path) + std::string(kExtension), std::move(*doc));
}

Result<std::shared_ptr<PrefabAsset>> PrefabAsset::Parse(std::string_view path, std::string_view text) {
  std::string fileName = std::string(path) + std::string(kExtension);
  Result<std::unique_ptr<nlohmann::json>> doc = ParseObject(text, fileName);
  if (!doc) return doc.status();
  auto asset = std::make_shared<PrefabAsset>(std::move(fileName), std::move(*doc));
  // ReadResource leaves the path empty for Resources::TryLoad to fill in; text parsed directly
  // doesn't pass through there, so it is set here.
  asset->SetPath(std::string(path));
  return asset;
}

}  // namespace engine
