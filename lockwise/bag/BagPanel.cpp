/*
 * Adds slots to the bag's strip and places them in a row by hand. AddSlot copies the template into
 * the scroll content and lays the row out; BagPanelCtrl calls LayoutSlots itself after it hides,
 * shows or removes slots.
 */
#include "lockwise/bag/BagPanel.h"

#include "engine/content/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/log/Log.h"
#include "engine/ui/ScrollRect.h"
#include "lockwise/bag/BagItem.h"

namespace lockwise {

engine::RectTransform* BagPanel::content() const {
  engine::ScrollRect* scroll = ScrollView.Get();
  return scroll ? scroll->content() : nullptr;
}

BagItem* BagPanel::AddSlot() {
  const BagItem* tpl = BagItemTemplate.Get();
  engine::RectTransform* row = content();
  if (!tpl || !row) {
    engine::log::Error("BagPanel '" + gameObject()->name() +
                       "': needs a BagItemTemplate and a ScrollView content");
    return nullptr;
  }
  engine::GameObject* go = engine::Instantiate(*tpl->gameObject(), row);
  BagItem* slot = go ? go->GetComponent<BagItem>() : nullptr;
  if (!slot) return nullptr;
  // Has to come before LayoutSlots, which passes over inactive slots.
  go->SetActive(true);
  LayoutSlots();
  return slot;
}

void BagPanel::LayoutSlots() {
  engine::RectTransform* row = content();
  if (!row) return;
  // Spacing also stands before the first slot and after the last. With Spacing 12 and two slots
  // 100 wide, they start at 12 and 124 and the content becomes 236 wide.
  float x = Spacing;
  for (size_t i = 0; i < row->childCount(); ++i) {
    auto* slot = dynamic_cast<engine::RectTransform*>(row->GetChild(i));
    const engine::GameObject* go = slot ? slot->gameObject() : nullptr;
    // A slot being destroyed may still be a child of the row; it must not leave a gap.
    if (!go || !go->activeSelf() || go->IsDestroyRequested()) continue;
    slot->SetAnchorMin({0, 0.5f});
    slot->SetAnchorMax({0, 0.5f});
    slot->SetPivot({0, 0.5f});
    slot->SetAnchoredPosition({x, 0});
    x += slot->sizeDelta().x + Spacing;
  }
  row->SetSizeDelta({x, row->sizeDelta().y});
}

}  // namespace lockwise
