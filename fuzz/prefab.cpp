// Prefab loading: the input is "Prefabs/Fuzz.prefab.json" in a copy of the
// shipped content, so it can name itself or other prefabs. A template that
// builds is instantiated twice into the scene and runs a few frames.

#include <cstddef>
#include <cstdint>

#include "engine/content/Prefabs.h"
#include "engine/core/GameObject.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::Prepare();
  fuzzsupport::PutFile("Prefabs/Fuzz.prefab.json", fuzzsupport::AsText(data, size));
  engine::Result<const engine::GameObject*> tpl = engine::Prefabs::Template("Prefabs/Fuzz");
  if (tpl.ok()) {
    FUZZ_CHECK(*tpl != nullptr);
    engine::Result<engine::GameObject*> first = engine::TryInstantiate("Prefabs/Fuzz");
    FUZZ_CHECK(first.ok() && *first != nullptr);
    FUZZ_CHECK(engine::TryInstantiate("Prefabs/Fuzz", (*first)->transform()).ok());
    fuzzsupport::RunFrames(2);
  }
  fuzzsupport::ForgetLoaded();
  return 0;
}
