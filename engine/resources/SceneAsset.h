#pragma once
// A scene file as parsed JSON. Scene "Room" is the resource path "Scenes/Room",
// stored as "Scenes/Room.scene.json"; the loader takes the resource path.

#include <string>

#include "engine/resources/JsonDocumentAsset.h"

namespace engine {

class SceneAsset : public JsonDocumentAsset {
 public:
  static constexpr std::string_view kExtension = ".scene.json";

  // "Room" -> "Scenes/Room".
  static std::string ResourcePathOf(std::string_view sceneName);

  // The loader registered for SceneAsset.
  static Result<std::shared_ptr<SceneAsset>> ReadResource(std::string_view path);
  // From text in memory; `path` names it in messages as if it were a file.
  static Result<std::shared_ptr<SceneAsset>> Parse(std::string_view path, std::string_view text);

  SceneAsset(std::string fileName, std::unique_ptr<nlohmann::json> document);
};

}  // namespace engine
