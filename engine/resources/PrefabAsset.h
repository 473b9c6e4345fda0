#pragma once
// A prefab file (".prefab.json") as parsed JSON; engine/content builds objects from it.

#include "engine/resources/JsonDocumentAsset.h"

namespace engine {

class PrefabAsset : public JsonDocumentAsset {
 public:
  static constexpr std::string_view kExtension = ".prefab.json";

  // The loader registered for PrefabAsset.
  static Result<std::shared_ptr<PrefabAsset>> ReadResource(std::string_view path);
  // From text in memory; `path` names it in messages as if it were a file.
  static Result<std::shared_ptr<PrefabAsset>> Parse(std::string_view path, std::string_view text);

  PrefabAsset(std::string fileName, std::unique_ptr<nlohmann::json> document);
};

}  // namespace engine
