#pragma once
// The bag's view: a scrolling strip of slots inside the HUD. It links itself
// to BagPanelCtrl (TBUILink on its object). New slots are copies of
// BagItemTemplate appended to the content of ScrollView; the shown slots
// stand in a row, left to right, Spacing apart, and the content is as wide
// as the row.

#include "engine/core/Ref.h"
#include "framework/ui/TBUIBaseView.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace lockwise {

class BagItem;

class BagPanel : public Tamber::TBUIBaseView {
 public:
  // Usually an inactive slot beside the strip; copies are activated.
  engine::Ref<BagItem> BagItemTemplate;
  engine::Ref<engine::ScrollRect> ScrollView;
  float Spacing = 12;

  // A new, active slot at the end of the row; null (logged) without a
  // template or a scroll content.
  BagItem* AddSlot();
  // Places the shown slots again (after slots were added, hidden, shown or
  // destroyed).
  void LayoutSlots();

 private:
  engine::RectTransform* content() const;
};

}  // namespace lockwise
