// Scene loading as the game does it: the input is "Scenes/Fuzz.scene.json"
// in a copy of the shipped content (prefabs, sprites, clips and globals it
// may name are there). A scene that loads then runs a few frames, so its
// objects wake and start and its machines enter their states.

#include <cstddef>
#include <cstdint>

#include "engine/content/SceneManager.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::Prepare();
  fuzzsupport::PutFile("Scenes/Fuzz.scene.json", fuzzsupport::AsText(data, size));
  if (engine::SceneManager::LoadSceneNow("Fuzz").ok()) fuzzsupport::RunFrames(3);
  fuzzsupport::ForgetLoaded();
  return 0;
}
