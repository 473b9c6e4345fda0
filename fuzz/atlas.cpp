// Sprite atlases: the input is "Fuzz/Set.atlas.json" in a copy of the
// shipped content, naming shipped sprites. An atlas that loads finds each of
// its sprites under one name.

#include <cstddef>
#include <cstdint>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::Prepare();
  fuzzsupport::PutFile("Fuzz/Set.atlas.json", fuzzsupport::AsText(data, size));
  engine::Result<std::shared_ptr<engine::SpriteAtlas>> atlas = engine::SpriteAtlas::ReadResource("Fuzz/Set");
  if (atlas.ok()) {
    FUZZ_CHECK((*atlas)->spriteCount() == (*atlas)->GetSprites().size());
    for (const auto& sprite : (*atlas)->GetSprites()) FUZZ_CHECK(sprite != nullptr);
  }
  fuzzsupport::ForgetLoaded();
  return 0;
}
