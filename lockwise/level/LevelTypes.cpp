#include "lockwise/level/LevelTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "lockwise/level/LevelScene.h"
#include "lockwise/stage/LWStageTypes.h"

namespace lockwise {

void RegisterLevelTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterStageTypes();  // the stage room, whose fields the level scenes take
  engine::RegisterComponent<LevelScene, LWStageRoom>("LevelScene").info().afterLoad =
      [](void* scene, engine::LoadContext& ctx) {
        return static_cast<const LevelScene*>(scene)->CheckStages("LevelScene", ctx);
      };
}

}  // namespace lockwise
