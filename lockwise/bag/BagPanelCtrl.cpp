/*
 * Runs the bag from events: a pickup puts a copy of the item's record on m_queue, a panel
 * announces the front item, and its confirmation moves the item into a slot and starts the check
 * for the next. While m_IsShowing is set, further pickups just wait. m_Items maps item ids to
 * slots. m_DragItem is the slot an item is being dragged from; that item is already off the pile,
 * so code that needs the full count adds one back.
 */
#include "lockwise/bag/BagPanelCtrl.h"

#include <algorithm>
#include <any>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/routine/RoutineSet.h"
#include "framework/events/TBEventManager.h"
#include "framework/ui/TBUIEvent.h"
#include "lockwise/bag/BagItem.h"
#include "lockwise/fsm/LWEvent.h"
#include "lockwise/records/BagItemCombineVoCfgMgr.h"
#include "lockwise/records/BagItemVoCfgMgr.h"
#include "lockwise/shared/LWUIConfig.h"

namespace lockwise {
namespace {

using Tamber::TBEventArgs;
using Tamber::TBEventManager;

constexpr const char* kCheckItemQueue = "checkItemQueue";

// Null when the argument is absent or holds another type. The type must match exactly, so a long
// is not taken for an int.
template <class T>
const T* Arg(const TBEventArgs& args, size_t i) {
  return i < args.size() ? std::any_cast<T>(&args[i]) : nullptr;
}

void Raise(const char* tag, TBEventArgs args) {
  if (TBEventManager* events = TBEventManager::SP()) events->ExecuteEvent(tag, args);
}

// The item's record, or null (logged) for an id the table lacks.
const BagItemVo* ItemRecord(int id, const char* why) {
  const BagItemVo* vo = BagItemVoCfgMgr::SP()->GetConfig(id);
  if (!vo) engine::log::Warn(std::string(why) + ": no item " + std::to_string(id) + " in Configs/BagItemCfg");
  return vo;
}

}  // namespace

// Listening starts here rather than in created, so pickups are queued even before there is a view.
BagPanelCtrl::BagPanelCtrl(Tamber::TBUIVo vo) : TBUICtrlTemplate(std::move(vo)) {
  TBEventManager* events = TBEventManager::SP();
  if (!events) return;
  using Handler = void (BagPanelCtrl::*)(const std::string&, const TBEventArgs&);
  const auto listen = [this, events](const char* tag, Handler handler) {
    events->AddEvent(
        tag, [this, handler](const std::string& t, const TBEventArgs& args) { (this->*handler)(t, args); },
        this);
  };
  listen(LWEvent::PickUpItem, &BagPanelCtrl::onPickUpItem);
  listen(LWEvent::BagAddItem, &BagPanelCtrl::onBagAddItem);
  listen(LWEvent::DeleteItem, &BagPanelCtrl::onDeleteItem);
  listen(LWEvent::BagDragItem, &BagPanelCtrl::onBagDragItem);
  listen(LWEvent::BagItemDrop, &BagPanelCtrl::onBagItemDrop);
}

BagPanelCtrl::~BagPanelCtrl() {
  if (TBEventManager* events = TBEventManager::SP()) events->RemoveAllEvent(this);
}

BagItem* BagPanelCtrl::Slot(int itemId) const {
  const auto it = m_Items.find(itemId);
  return it == m_Items.end() ? nullptr : it->second.Get();
}

BagItem* BagPanelCtrl::dragItem() const { return m_DragItem.Get(); }

void BagPanelCtrl::created() {
  // Items picked up while there was no bag are announced now.
  if (!m_queue.empty() && !m_IsShowing) startCheckItemQueue();
}

// Queued items are dropped along with the slots, but the handlers stay until the destructor, so
// later pickups start a fresh queue.
void BagPanelCtrl::destoryed() {
  m_DragItem = nullptr;
  m_IsShowing = false;
  m_Items.clear();
  m_queue.clear();
}

void BagPanelCtrl::onPickUpItem(const std::string&, const TBEventArgs& args) {
  const int* id = Arg<int>(args, 0);
  if (!id) return;
  const BagItemVo* vo = ItemRecord(*id, LWEvent::PickUpItem);
  if (!vo) return;
  m_queue.push_back(vo->Clone());
  if (!m_IsShowing) startCheckItemQueue();
}

void BagPanelCtrl::startCheckItemQueue() {
  BagPanel* view = m_view.Get();
  if (!view) return;
  engine::RoutineSet& routines = engine::RoutineSet::Of(*view);
  // Stopping the pending check first lets several pickups in one frame lead to a single
  // announcement.
  routines.Stop(kCheckItemQueue);
  routines.Start(checkItemQueue(), kCheckItemQueue);
}

engine::Routine BagPanelCtrl::checkItemQueue() {
  co_await engine::NextFrame{};
  showItemPanel();
}

// The item stays at the front of the queue while it is announced; onBagAddItem takes it off. An
// empty queue clears the flag, so the next pickup starts a check.
void BagPanelCtrl::showItemPanel() {
  if (m_queue.empty()) {
    m_IsShowing = false;
    return;
  }
  m_IsShowing = true;
  Raise(Tamber::TBUIEvent::UIUserData, {std::any(LWUIConfig::BagItemPanel), std::any(m_queue.front())});
  Raise(Tamber::TBUIEvent::UIShow, {std::any(LWUIConfig::BagItemPanel)});
}

void BagPanelCtrl::onBagAddItem(const std::string&, const TBEventArgs&) {
  // Without a bag the item would have no slot to go to.
  if (m_queue.empty() || !m_view) return;
  const BagItemVo vo = std::move(m_queue.front());
  m_queue.pop_front();
  if (BagItem* slot = Slot(vo.ID)) {
    // The item being dragged still counts towards the pile's limit.
    const int held = slot->PileNum() + (slot == m_DragItem.Get() ? 1 : 0);
    // With NumPile 3, a pile of 2 and one more being dragged, held is 3 and 3 + 1 exceeds the
    // limit, so the pile stays at 2 although the item has left the queue.
    if (vo.IsPile && held + 1 <= vo.NumPile) {
      slot->SetPileNum(slot->PileNum() + 1);
      slot->gameObject()->SetActive(true);
    }
  } else {
    addSlot(vo);
  }
  // Runs once the item is in its slot, so that it counts as an ingredient, and before the queue
  // check, so that a product gets announced.
  if (vo.IsCanCombine) combineItem(vo);
  layoutSlots();
  startCheckItemQueue();
}

BagItem* BagPanelCtrl::addSlot(const BagItemVo& vo) {
  BagItem* slot = m_view ? m_view->AddSlot() : nullptr;
  if (!slot) return nullptr;
  slot->Init(vo.Clone());
  m_Items[vo.ID] = slot;
  return slot;
}

void BagPanelCtrl::layoutSlots() {
  if (BagPanel* view = m_view.Get()) view->LayoutSlots();
}

// The first loop only checks the piles and the second takes from them, so a missing ingredient
// leaves the bag untouched. A dragged item does not count, being off its pile. The product joins
// the back of the queue and is announced like a pickup.
void BagPanelCtrl::combineItem(const BagItemVo& vo) {
  const BagItemCombineVo* recipe = BagItemCombineVoCfgMgr::SP()->GetConfig(vo.CombineItemID);
  if (!recipe) return;
  if (recipe->Items.size() != recipe->ItemNums.size()) {
    engine::log::Warn("BagItemCombineCfg: recipe " + std::to_string(recipe->ID) +
                      ": Items and ItemNums differ in length");
    return;
  }
  for (size_t i = recipe->Items.size(); i-- > 0;) {
    const BagItem* slot = Slot(recipe->Items[i]);
    if (!slot || slot->PileNum() < recipe->ItemNums[i]) return;
  }
  // Checked first, so that no ingredient is used up for nothing.
  const BagItemVo* product = ItemRecord(recipe->ItemID, "BagItemCombineCfg");
  if (!product) return;
  for (size_t i = recipe->Items.size(); i-- > 0;) {
    BagItem* slot = Slot(recipe->Items[i]);
    slot->SetPileNum(slot->PileNum() - recipe->ItemNums[i]);
    // A slot whose item is being dragged stays (hidden) for the item's return.
    if (slot->PileNum() == 0 && slot != m_DragItem.Get()) removeSlot(slot);
  }
  m_queue.push_back(product->Clone());
}

// From a pile of 3, a drag leaves 2 and deleting the dragged item keeps 2; without a drag, the
// deletion itself goes from 3 to 2. With m_DragItem cleared, a later drop finds no slot and gives
// nothing back.
void BagPanelCtrl::onDeleteItem(const std::string&, const TBEventArgs& args) {
  const int* id = Arg<int>(args, 0);
  const bool* all = Arg<bool>(args, 1);
  BagItem* slot = id ? Slot(*id) : nullptr;
  if (!slot) return;
  const bool dragged = slot == m_DragItem.Get();
  if (dragged) {
    // The dragged item counts as the deleted one: its drag took it off the pile.
    m_DragItem = nullptr;
    slot->SetState(0);
  }
  if (all && *all) {
    slot->SetPileNum(0);
  } else if (!dragged) {
    slot->SetPileNum(slot->PileNum() - 1);
  }
  deleteItem(slot);
  layoutSlots();
}

void BagPanelCtrl::onBagDragItem(const std::string&, const TBEventArgs& args) {
  BagItem* const* arg = Arg<BagItem*>(args, 0);
  BagItem* slot = arg ? *arg : nullptr;
  if (!slot) return;
  m_DragItem = slot;
  slot->SetPileNum(slot->PileNum() - 1);
  slot->SetState(1);
  if (slot->PileNum() == 0) slot->gameObject()->SetActive(false);
  layoutSlots();
}

// A used item needs no further subtraction, since the start of the drag took it off. A false or
// missing flag puts it back and shows a slot hidden at 0.
void BagPanelCtrl::onBagItemDrop(const std::string&, const TBEventArgs& args) {
  const bool* used = Arg<bool>(args, 0);
  BagItem* slot = m_DragItem.Get();
  m_DragItem = nullptr;
  if (!slot) return;
  slot->SetState(0);
  if (used && *used) {
    deleteItem(slot);
  } else {
    slot->SetPileNum(slot->PileNum() + 1);
    slot->gameObject()->SetActive(true);
  }
  layoutSlots();
}

void BagPanelCtrl::deleteItem(BagItem* slot) {
  if (slot && slot->PileNum() == 0) removeSlot(slot);
}

void BagPanelCtrl::removeSlot(BagItem* slot) {
  m_Items.erase(slot->ID());
  slot->Destroy();
}

}  // namespace lockwise

namespace lockwise {

BagPanelCtrl::Content BagPanelCtrl::content() const {
  Content c;
  std::vector<std::pair<size_t, std::pair<int, int>>> order;
  for (const auto& [id, ref] : m_Items)
    if (const BagItem* slot = ref.Get()) {
      // A pile of 2 with one more item being dragged is reported as 3, as if the item had been
      // returned.
      const int pile = slot->PileNum() + (slot == m_DragItem.Get() ? 1 : 0);
      order.push_back({slot->transform()->GetSiblingIndex(), {id, pile}});
    }
  std::sort(order.begin(), order.end());
  for (const auto& o : order) c.slots.push_back(o.second);
  for (const BagItemVo& vo : m_queue) c.queued.push_back(vo.ID);
  c.showing = m_IsShowing;
  return c;
}

// content() counts a dragged item as returned, so equal content is not enough to stop here: a drag
// under way also forces the rebuild. Piles are set as given, without limit or combining, and ids
// the table lacks are skipped.
void BagPanelCtrl::RestoreContent(const Content& target) {
  if (content() == target && !m_DragItem) return;
  if (BagPanel* view = m_view.Get()) engine::RoutineSet::Of(*view).Stop(kCheckItemQueue);
  for (auto& [id, ref] : m_Items)
    if (BagItem* slot = ref.Get()) {
      // Hidden first, because the layout below places shown slots and must not leave room for the
      // old ones.
      slot->gameObject()->SetActive(false);
      slot->Destroy();
    }
  m_Items.clear();
  m_DragItem = nullptr;
  m_queue.clear();
  for (const auto& [id, pile] : target.slots)
    if (const BagItemVo* vo = ItemRecord(id, "RestoreContent"))
      if (BagItem* slot = addSlot(*vo)) slot->SetPileNum(pile);
  for (const int id : target.queued)
    if (const BagItemVo* vo = ItemRecord(id, "RestoreContent")) m_queue.push_back(vo->Clone());
  layoutSlots();
  Raise(Tamber::TBUIEvent::UIHide, {std::any(LWUIConfig::BagItemPanel)});
  m_IsShowing = false;
  if (target.showing) showItemPanel();
}

}  // namespace lockwise
