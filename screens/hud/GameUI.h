#pragma once
// The in-level HUD's view: the menu and hint buttons, the box with the stage
// arrows and the lit picture of the hint button. All set in the "GameUI"
// resource; GameUICtrl drives them.

#include <memory>

#include "engine/core/Ref.h"
#include "framework/ui/TBUIBaseView.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

namespace Tamber {
class TBButtonScale;
}

namespace lockwise {

class GameUI : public Tamber::TBUIBaseView {
 public:
  engine::Ref<Tamber::TBButtonScale> TipBtn;
  engine::Ref<Tamber::TBButtonScale> MenuBtn;
  engine::Ref<engine::GameObject> StageBtnBox;
  engine::Ref<Tamber::TBButtonScale> PreStageBtn;
  engine::Ref<Tamber::TBButtonScale> NextStageBtn;
  std::shared_ptr<engine::Sprite> TipLight;
};

}  // namespace lockwise
