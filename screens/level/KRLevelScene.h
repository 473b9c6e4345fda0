#pragma once
// The game's level scene component. Unlike the framework's LevelScene it
// shows the HUD again when it starts, never opens the tutorial panel (the
// tutorial does) and asks for no interstitial after the clearing (the
// result panels show one).

#include "lockwise/level/LevelSceneBase.h"

namespace lockwise {

class KRLevelScene : public LevelSceneBase {
 protected:
  void beforeStages() override { showGameUI(); }
};

}  // namespace lockwise
