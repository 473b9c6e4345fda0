#pragma once
// The win panel's view: back to the level selection, on to the next level,
// the level again; the advert marker, end picture and sound of ResultPanel.

#include "engine/core/Ref.h"
#include "screens/result/ResultPanel.h"

namespace Tamber {
class TBButtonScale;
}

namespace lockwise {

class GameWinPanel : public ResultPanel {
 public:
  engine::Ref<Tamber::TBButtonScale> HomeBtn;
  engine::Ref<Tamber::TBButtonScale> NextBtn;
  engine::Ref<Tamber::TBButtonScale> ResetBtn;
};

}  // namespace lockwise
