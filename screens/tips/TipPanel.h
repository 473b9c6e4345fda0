#pragma once
// The tip panel's view: the frame that pops open, the box with the level's
// tip text, and the buttons that reveal the tip, buy the answer and open the
// answer already bought. Set in the "TipPanel" resource.

#include "engine/core/Ref.h"
#include "framework/ui/TBUIBaseView.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace Tamber {
class TBButtonScale;
}

namespace lockwise {

class TipPanel : public Tamber::TBUIBaseView {
 public:
  engine::Ref<engine::RectTransform> box;
  engine::Ref<engine::GameObject> tipBox;
  engine::Ref<engine::Text> tipTxt;
  engine::Ref<Tamber::TBButtonScale> getTipBtn;
  engine::Ref<Tamber::TBButtonScale> getAnswerBtn;
  engine::Ref<Tamber::TBButtonScale> showAnswerBtn;

  void Show() override;
  // Puts the lose panel's rectangle advert back, then hides the panel.
  void CloseView() override;
};

}  // namespace lockwise
