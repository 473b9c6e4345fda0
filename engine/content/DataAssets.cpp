/*
 * Turns JSON text into a reflected asset. Each registered loader reads the text for a path, and
 * LoadDataAsset creates the object, fills its fields and resolves the fixups left in the context;
 * only a fully loaded asset gets its path and is returned.
 */
#include "engine/content/DataAssets.h"

#include <nlohmann/json.hpp>

#include "engine/reflect/LoadContext.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/resources/Asset.h"
#include "engine/resources/JsonParse.h"
#include "engine/resources/Resources.h"

namespace engine {

Result<std::shared_ptr<Asset>> LoadDataAsset(const TypeInfo& type, std::string_view text,
                                             const std::string& file) {
  Result<nlohmann::json> parsed = ParseJson(text, file);
  if (!parsed.ok()) return parsed.status();
  const nlohmann::json& doc = *parsed;
  // The type must have createObject and derive from Asset, which the cast below assumes.
  std::unique_ptr<Object> obj = type.createObject();
  std::shared_ptr<Asset> asset(static_cast<Asset*>(obj.release()));
  LoadContext ctx(file);
  ctx.objectName = type.name;
  ENGINE_TRY(type.LoadFields(type.castObject(asset.get()), doc, ctx));
  ENGINE_TRY(ctx.ResolveFixups());
  return asset;
}

void RegisterDataAssetLoaders() {
  // Covers only the types registered by now, so call this after type registration.
  for (const TypeInfo* type : TypeRegistry::Get().All(TypeKind::DataAsset)) {
    if (!type->createObject) continue;
    Resources::RegisterLoader(type->type, [type](std::string_view path) -> Result<std::shared_ptr<Asset>> {
      static constexpr std::string_view kExt[] = {".json"};
      Result<std::string> text = Resources::ReadText(path, kExt);
      if (!text.ok()) return text.status();
      Result<std::shared_ptr<Asset>> asset = LoadDataAsset(*type, *text, std::string(path) + ".json");
      if (asset.ok()) (*asset)->SetPath(std::string(path));
      return asset;
    });
  }
}

}  // namespace engine
