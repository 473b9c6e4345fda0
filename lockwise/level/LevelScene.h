#pragma once
// The framework's level scene component: besides what every level scene
// does, it shows the tutorial panel once per player when it starts, and asks
// for an interstitial advert once the level's objects are cleared away.

#include "lockwise/level/LevelSceneBase.h"

namespace lockwise {

class LevelScene : public LevelSceneBase {
 protected:
  void afterStages() override;
  void afterClear() override;
};

}  // namespace lockwise
