#pragma once
// The lose panel's view: back to the level selection, the level again and a
// hint bought with a rewarded video (a standard button); the advert marker,
// end picture and sound of ResultPanel.

#include "engine/core/Ref.h"
#include "screens/result/ResultPanel.h"

namespace engine {
class Button;
}

namespace Tamber {
class TBButtonScale;
}

namespace lockwise {

class GameLosePanel : public ResultPanel {
 public:
  engine::Ref<Tamber::TBButtonScale> HomeBtn;
  engine::Ref<Tamber::TBButtonScale> ResetBtn;
  engine::Ref<engine::Button> TipBtn;
};

}  // namespace lockwise
