#pragma once
// The answer panel's view: the frame that pops open, the picture and the
// caption of the shown step, and the buttons to the next and the previous
// step. Set in the "AnswerPanel" resource.

#include "engine/core/Ref.h"
#include "framework/ui/TBUIBaseView.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Tamber {
class TBButtonScale;
}

namespace lockwise {

class AnswerPanel : public Tamber::TBUIBaseView {
 public:
  engine::Ref<engine::RectTransform> Box;
  engine::Ref<engine::Image> TipImg;
  engine::Ref<engine::Text> TipText;
  engine::Ref<Tamber::TBButtonScale> NextBtn;
  engine::Ref<Tamber::TBButtonScale> PreBtn;

  void Show() override;
};

}  // namespace lockwise
