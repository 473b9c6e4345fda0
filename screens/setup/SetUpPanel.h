#pragma once
// The settings panel's view: the frame that pops open, the volume slider
// with its sound-off indicator, and the rate, replay, home, help and answer
// buttons. All set in the "SetUpPanel" resource; SetUpPanelCtrl drives them.
// The panel belongs to the level's HUD: the first showing hands it over
// with "LWUI_GameUI_AddChild", later ones only activate it.

#include "engine/core/Ref.h"
#include "framework/ui/TBUIBaseView.h"

namespace engine {
class Button;
class RectTransform;
class Slider;
}  // namespace engine

namespace Tamber {
class TBButtonScale;
class TBButtonToggle;
}  // namespace Tamber

namespace lockwise {

class SetUpPanel : public Tamber::TBUIBaseView {
 public:
  engine::Ref<engine::RectTransform> Box;
  engine::Ref<engine::Button> RateBtn;
  // Its disabled look means sound off.
  engine::Ref<Tamber::TBButtonToggle> SoundToggle;
  engine::Ref<engine::Slider> SoundSlider;
  engine::Ref<Tamber::TBButtonScale> ReplayBtn;
  engine::Ref<Tamber::TBButtonScale> HomeBtn;
  engine::Ref<Tamber::TBButtonScale> HelpBtn;
  engine::Ref<Tamber::TBButtonScale> AnswerBtn;

  void Show() override;
};

}  // namespace lockwise
