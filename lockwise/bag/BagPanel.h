#pragma once
// The bag's view: a scrolling strip of slots inside the HUD. It links itself
// to BagPanelCtrl (TBUILink on its object); new slots are copies of
// BagItemTemplate appended to the content of ScrollView.

#include "engine/core/Ref.h"
#include "framework/ui/TBUIBaseView.h"

namespace engine {
class ScrollRect;
}

namespace lockwise {

class BagItem;

class BagPanel : public Tamber::TBUIBaseView {
 public:
  // Usually an inactive slot beside the strip; copies are activated.
  engine::Ref<BagItem> BagItemTemplate;
  engine::Ref<engine::ScrollRect> ScrollView;
};

}  // namespace lockwise
