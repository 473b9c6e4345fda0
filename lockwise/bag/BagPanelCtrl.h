#pragma once
// The bag. Picked-up items wait in a queue and are announced one at a time by
// the item panel, in pick-up order; a confirmed item enters its slot, piles
// up or completes a recipe. Dragging takes one item off a slot until the drag
// ends; level scripts delete items. The content lives as long as the view
// (the HUD's bag strip) and is not saved.
//
// Events (subscribed for the whole run): "PickUpItem" (int id), "BagAddItem",
// "DeleteItem" (int id, bool all), "BagDragItem" (BagItem*), "BagItemDrop"
// (bool used up).

#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "framework/events/TBEventEntry.h"
#include "framework/ui/TBUICtrlTemplate.h"
#include "lockwise/bag/BagPanel.h"
#include "lockwise/records/BagItemVo.h"

namespace lockwise {

class BagItem;

class BagPanelCtrl : public Tamber::TBUICtrlTemplate<BagPanel> {
 public:
  explicit BagPanelCtrl(Tamber::TBUIVo vo);
  ~BagPanelCtrl() override;

  BagPanel* view() const { return m_view.Get(); }
  // The slot of the item, or null.
  BagItem* Slot(int itemId) const;
  size_t slotCount() const { return m_Items.size(); }
  size_t queued() const { return m_queue.size(); }
  bool isShowing() const { return m_IsShowing; }
  BagItem* dragItem() const;

  // What the bag holds, for tools that put a level back to an earlier state
  // (the solver): the slots in the strip's order with their piles, the items
  // waiting to be announced, and whether the head is being announced.
  struct Content {
    std::vector<std::pair<int, int>> slots;  // item id, pile
    std::vector<int> queued;
    bool showing = false;
    bool operator==(const Content&) const = default;
  };
  Content content() const;
  // Replaces slots and queue with `content` (no drag in progress afterwards)
  // and shows or hides the item panel to match. Nothing happens when the bag
  // already holds it.
  void RestoreContent(const Content& content);

 protected:
  void created() override;
  void destoryed() override;

 private:
  void onPickUpItem(const std::string& tag, const Tamber::TBEventArgs& args);
  void onBagAddItem(const std::string& tag, const Tamber::TBEventArgs& args);
  void onDeleteItem(const std::string& tag, const Tamber::TBEventArgs& args);
  void onBagDragItem(const std::string& tag, const Tamber::TBEventArgs& args);
  void onBagItemDrop(const std::string& tag, const Tamber::TBEventArgs& args);

  // One waiting routine at a time on the view; none while there is no view.
  void startCheckItemQueue();
  engine::Routine checkItemQueue();
  void showItemPanel();
  BagItem* addSlot(const BagItemVo& vo);
  void layoutSlots();
  void combineItem(const BagItemVo& vo);
  void deleteItem(BagItem* slot);
  void removeSlot(BagItem* slot);

  std::map<int, engine::Ref<BagItem>> m_Items;
  std::deque<BagItemVo> m_queue;
  engine::Ref<BagItem> m_DragItem;
  bool m_IsShowing = false;
};

}  // namespace lockwise
