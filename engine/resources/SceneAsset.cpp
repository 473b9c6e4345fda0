/*
 * Builds scene assets from JSON, read through a resource path or parsed from text in memory. Both
 * routes append kExtension to get the file name, return a failed read or parse as its status, and
 * otherwise move name and document into a new asset.
 */
#include "engine/resources/SceneAsset.h"

#include <nlohmann/json.hpp>

namespace engine {

SceneAsset::SceneAsset(std::string fileName, std::unique_ptr<nlohmann::json> document)
    : JsonDocumentAsset(std::move(fileName), std::move(document)) {}

std::string SceneAsset::ResourcePathOf(std::string_view sceneName) {
  return "Scenes/" + std::string(sceneName);
}

Result<std::shared_ptr<SceneAsset>> SceneAsset::ReadResource(std::string_view path) {
  Result<std::unique_ptr<nlohmann::json>> doc = ReadObject(path, kExtension);
  if (!doc) return doc.status();
  return std::make_shared<SceneAsset>(std::string(path) + std::string(kExtension), std::move(*doc));
}

Result<std::shared_ptr<SceneAsset>> SceneAsset::Parse(std::string_view path, std::string_view text) {
  // Built before parsing because ParseObject takes it too; moving it into the asset must come
  // after that call.
  std::string fileName = std::string(path) + std::string(kExtension);
  Result<std::unique_ptr<nlohmann::json>> doc = ParseObject(text, fileName);
  if (!doc) return doc.status();
  auto asset = std::make_shared<SceneAsset>(std::move(fileName), std::move(*doc));
  asset->SetPath(std::string(path));
  return asset;
}

}  // namespace engine
