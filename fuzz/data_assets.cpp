// Data assets (the engine configuration, the game's and the services'
// settings): the input is read as each registered data asset type, as the
// resource loader reads "<path>.json".

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/content/DataAssets.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/resources/Asset.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::Prepare();
  const std::string_view text = fuzzsupport::AsText(data, size);
  for (const engine::TypeInfo* type : engine::TypeRegistry::Get().All(engine::TypeKind::DataAsset)) {
    if (!type->createObject) continue;
    engine::Result<std::shared_ptr<engine::Asset>> asset =
        engine::LoadDataAsset(*type, text, "Fuzz/" + type->name + ".json");
    if (asset.ok()) FUZZ_CHECK(*asset != nullptr);
  }
  return 0;
}
