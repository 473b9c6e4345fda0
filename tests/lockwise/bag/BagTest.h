#pragma once
// Test bed of the bag through the real paths: the director's input module,
// event manager and UI manager with the bag's two controllers registered as
// the launch registers them, item tables of the test's own, the shipped
// item atlas, slot and item-panel prefabs and the "DragItem" prefab, and a
// stand-in HUD on the UI canvas: a full-screen root (the drag layer, which
// adopts panels on "LWUI_GameUI_AddChild" as the HUD does) holding a bag
// strip that links itself to the bag.
//
// Screen 320 x 568: the UI canvas is 640 x 1136 units (0.5 px each).

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vec.h"
#include "lockwise/fsm/LWSceneTest.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace lockwise {
class BagItem;
class BagItemPanel;
class BagItemPanelCtrl;
class BagPanelCtrl;
}  // namespace lockwise

namespace bagtest {

// Item ids of the test tables.
constexpr int kKey = 101;    // no pile
constexpr int kCoin = 502;   // piles up to 3, usable on "Door"
constexpr int kBow = 4;      // piles up to 3
constexpr int kBlade = 7;    // combines: 2 bows and 1 blade make a key (recipe 1)
constexpr int kKeyRing = 9;  // the recipe's product
constexpr int kNoIcon = 55;  // its icon is in no atlas
// Broken recipes: 2 makes an item the table lacks; 3 lists more items than
// numbers.
constexpr int kNoProduct = 60;
constexpr int kHalfRecipe = 61;

class BagTest : public lwtest::LWSceneTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The stand-in HUD on the UI canvas; its bag strip links itself.
  void AddHud();
  static void Raise(const char* tag, Tamber::TBEventArgs args = {});
  static void PickUp(int id);
  // Until the item panel has popped up after a pick-up.
  void AwaitPanel();
  // Taps the item panel's button (the tap takes frames: an item queued
  // after it is announced by the time it returns).
  void Confirm();
  // PickUp, AwaitPanel, Confirm, a frame.
  void PickUpAndConfirm(int id);

  lockwise::BagPanelCtrl* bag() const;
  lockwise::BagItemPanelCtrl* itemPanel() const;
  lockwise::BagItemPanel* itemPanelView() const;
  lockwise::BagItem* Slot(int id) const;
  // The ids of the items the item panel was handed, in order.
  std::vector<int> Announced() const;
  // The pile number the slot shows: "" when the number is hidden.
  static std::string ShownNumber(const lockwise::BagItem& slot);

  engine::Vec2 ScreenCentre(const engine::GameObject* go) const;
  // A finger down on the slot, pulled up far enough for the item to detach.
  void DragOut(const lockwise::BagItem& slot);
  // The finger lifts over nothing (the item returns).
  void ReleaseOverNothing();

  engine::Ref<engine::RectTransform> m_hud;
  engine::Vec2 m_finger;
};

}  // namespace bagtest
