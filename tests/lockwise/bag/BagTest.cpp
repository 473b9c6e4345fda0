/*
 * Gives the bag small item tables and a HUD built from JSON, then drives it with events and
 * injected touches. Setup loads the tables and the atlas, registers both controllers and starts
 * recording events before it builds the HUD, whose strip links itself to the bag. Pick-ups go out
 * as events, confirmations as taps on the item panel's button, and drags as touch phases with
 * frames run between them. Results are read from the controllers, looked up by UI id, and from the
 * recorded events. DragOut leaves the finger's position in m_finger for ReleaseOverNothing, so
 * they run in that order.
 */
#include "lockwise/bag/BagTest.h"

#include <any>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "framework/director/TBDirector.h"
#include "framework/events/TBEventManager.h"
#include "framework/ui/TBUIBaseView.h"
#include "framework/ui/TBUIEvent.h"
#include "framework/ui/TBUIMananger.h"
#include "lockwise/bag/BagItem.h"
#include "lockwise/bag/BagItemPanel.h"
#include "lockwise/bag/BagItemPanelCtrl.h"
#include "lockwise/bag/BagPanelCtrl.h"
#include "lockwise/bag/atlas/LWAtlasManager.h"
#include "lockwise/drag/DragManager.h"
#include "lockwise/fsm/LWEvent.h"
#include "lockwise/fsm/LWHelpUtils.h"
#include "lockwise/launch/UIConfig.h"
#include "lockwise/records/BagItemCombineVoCfgMgr.h"
#include "lockwise/records/BagItemVoCfgMgr.h"
#include "lockwise/shared/LWUIConfig.h"
#include "lockwise/shared/LaunchPanels.h"
#include "support/DirectorRun.h"
#include "widgets/buttons/TBButtonScale.h"

namespace bagtest {
namespace {

using lockwise::LWUIConfig;

// Writes one row of the item table. The combine argument is a recipe's ID, and 0 means none: the
// blade's 1 gives IsCanCombine true and CombineItemID 1. The targets argument is pasted in as a
// ready JSON array, so its quotes and brackets must be in the text.
std::string Item(int id, const char* icon, bool pile, int numPile, int combine = 0,
                 const char* targets = "[]") {
  return R"({"ID": )" + std::to_string(id) + R"(, "IconUrl": ")" + icon + R"(", "UseTarget": )" + targets +
         R"(, "IsCanCombine": )" + (combine ? "true" : "false") + R"(, "CombineItemID": )" +
         std::to_string(combine) + R"(, "IsPile": )" + (pile ? "true" : "false") + R"(, "NumPile": )" +
         std::to_string(numPile) + R"(, "CustomPrefab": ""})";
}

const std::string kItems =
    "[" + Item(kKey, "item_key_brass", false, 1) + ", " +
    Item(kCoin, "item_coin", true, 3, 0, R"(["Door"])") + ", " + Item(kBow, "item_key_bow", true, 3) + ", " +
    Item(kBlade, "item_key_blade", false, 1, 1) + ", " + Item(kKeyRing, "item_key_brass", false, 1) + ", " +
    Item(kNoIcon, "item_in_no_atlas", false, 1) + ", " + Item(kNoProduct, "item_coin", false, 1, 2) + ", " +
    Item(kHalfRecipe, "item_coin", false, 1, 3) + "]";
// Ids are written out as numbers here, so a change to the constants in the header must be
// repeated. Items and ItemNums pair up by position: recipe 1 takes 2 of item 4 and 1 of item 7 and
// makes item 9.
const std::string kRecipes = R"([{"ID": 1, "ItemID": 9, "Items": [4, 7], "ItemNums": [2, 1]},
  {"ID": 2, "ItemID": 777, "Items": [60], "ItemNums": [1]},
  {"ID": 3, "ItemID": 9, "Items": [61, 4], "ItemNums": [1]}])";

// The bag strip as the HUD holds it: a scroll list 600 x 118 at the bottom
// and the slot template (inactive) beside it.
constexpr const char* kHud = R"({"objects": [{"name": "Hud",
  "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "size": [0, 0]},
  "children": [{"name": "BagPanel",
    "rect": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0], "anchoredPosition": [0, 14],
             "size": [600, 118]},
    "components": [
      {"type": "ScrollRect", "content": {"ref": "content"}, "horizontal": true, "vertical": false,
       "inertia": false},
      {"type": "BagPanel", "BagItemTemplate": {"ref": "slot", "component": "BagItem"},
       "ScrollView": {"ref": "list", "component": "ScrollRect"}},
      {"type": "TBUILink", "UIID": 2}],
    "id": "list",
    "children": [
      {"id": "content", "name": "Content",
       "rect": {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5], "size": [0, 0]}},
      {"prefab": "BagItem", "id": "slot", "name": "SlotTemplate", "active": false}]}]}]})";

}  // namespace

void BagTest::SetUp() {
  LWSceneTest::SetUp();
  // A failed ASSERT in the base SetUp leaves just that function, so the check stops this one from
  // going on with a half-built scene.
  if (HasFatalFailure()) return;
  ASSERT_TRUE(lockwise::BagItemVoCfgMgr::SP()->Init(kItems));
  ASSERT_TRUE(lockwise::BagItemCombineVoCfgMgr::SP()->Init(kRecipes));
  lockwise::LWAtlasManager::SP()->LoadAtlas("SpriteAtlas/ItemAtlas");
  lockwise::DragManager::SP()->Init();
  // As the launch does for the ids the bag's layer offers.
  lockwise::UIConfig::Init();
  // The controllers are registered before AddHud, because the strip links itself to the bag's
  // controller as the HUD comes up. Each factory is checked for null before it is called.
  for (const int id : {LWUIConfig::BagPanel, LWUIConfig::BagItemPanel}) {
    const lockwise::LaunchPanels::Factory make = lockwise::LaunchPanels::Find(id);
    ASSERT_NE(make, nullptr) << "no controller offered for UI id " << id;
    Tamber::TBUIMananger::SP()->RegisterUICtrl(id, make(lockwise::UIConfig::GetTBUIVo(id)));
  }
  // Announced reads the UIUserData events and the drag tests read BagItemDrop, so recording has to
  // begin before a test raises anything.
  Record({Tamber::TBUIEvent::UIUserData, Tamber::TBUIEvent::UIShow, lockwise::LWEvent::BagItemDrop});

  AddHud();
  Tamber::TBEventManager::SP()->AddEvent(
      lockwise::LWEvent::LWUI_GameUI_AddChild,
      [this](const std::string&, const Tamber::TBEventArgs& args) {
        // The cast needs the event to carry exactly a TBUIBaseView pointer; a pointer to a derived
        // view would throw. The parent is read from m_hud when the event comes, so a HUD added
        // later adopts the panel.
        Tamber::TBUIBaseView* view = std::any_cast<Tamber::TBUIBaseView*>(args.at(0));
        view->transform()->SetParent(m_hud.Get(), false);
      },
      this);
  ASSERT_NE(bag()->view(), nullptr) << "the strip links itself";
  Frames(1);
}

// Can be called again once the earlier HUD is destroyed, since the new one is found by the same
// name. Both m_hud and the drag layer are then moved to the new HUD.
void BagTest::AddHud() {
  const engine::Status built = Load(kHud);
  ASSERT_TRUE(built.ok()) << built.message();
  engine::GameObject* hud = Find("Hud");
  hud->transform()->SetParent(Tamber::TBDirector::SP()->TBUICanvas()->transform(), false);
  m_hud = static_cast<engine::RectTransform*>(hud->transform());
  lockwise::LWHelpUtils::SetItemDragLayer(m_hud.Get());
}

void BagTest::TearDown() {
  // The drag layer is held outside the fixture, so it is cleared before the base class takes the
  // scene down and cannot point to a HUD that is gone.
  lockwise::LWHelpUtils::SetItemDragLayer(nullptr);
  LWSceneTest::TearDown();
}

void BagTest::Raise(const char* tag, Tamber::TBEventArgs args) {
  Tamber::TBEventManager::SP()->ExecuteEvent(tag, args);
}

void BagTest::PickUp(int id) { Raise(lockwise::LWEvent::PickUpItem, {std::any(id)}); }

void BagTest::Confirm() {
  // The panel must be shown and its pop-up finished, because the tap goes to where the button is
  // at this moment. A failed ASSERT returns from this helper alone, and the calling test runs on.
  lockwise::BagItemPanel* panel = itemPanelView();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->gameObject()->activeInHierarchy()) << "the item panel is not shown";
  testsupport::Tap(*m_engine, ScreenCentre(panel->okBtn->gameObject()));
}

void BagTest::PickUpAndConfirm(int id) {
  PickUp(id);
  AwaitPanel();
  Confirm();
  Frames(1);
}

void BagTest::AwaitPanel() {
  // The announcement a frame on, and the box's pop-up.
  Seconds(0.4f);
}

lockwise::BagPanelCtrl* BagTest::bag() const {
  // Looked up at each call and null if the id belongs to another class of controller.
  return dynamic_cast<lockwise::BagPanelCtrl*>(Tamber::TBUIMananger::SP()->GetUICtrl(LWUIConfig::BagPanel));
}

lockwise::BagItemPanelCtrl* BagTest::itemPanel() const {
  return dynamic_cast<lockwise::BagItemPanelCtrl*>(
      Tamber::TBUIMananger::SP()->GetUICtrl(LWUIConfig::BagItemPanel));
}

// The controller must be registered. Its view can be null, which Confirm checks before using it.
lockwise::BagItemPanel* BagTest::itemPanelView() const { return itemPanel()->view(); }

lockwise::BagItem* BagTest::Slot(int id) const { return bag()->Slot(id); }

std::vector<int> BagTest::Announced() const {
  std::vector<int> ids;
  // UIUserData can be raised for other panels too, so the first argument, the UI id, is compared
  // before the second is read as an item. A test that clears the recorded events also restarts
  // this list.
  for (const lwtest::Raised& r : RaisedOf(Tamber::TBUIEvent::UIUserData))
    if (r.Int(0) == LWUIConfig::BagItemPanel)
      ids.push_back(std::any_cast<lockwise::BagItemVo>(r.args.at(1)).ID);
  return ids;
}

std::string BagTest::ShownNumber(const lockwise::BagItem& slot) {
  // A missing text and a hidden one both give "", so a pile of one reads as "" and a pile of two
  // as "2".
  const engine::Text* text = slot.m_NumTxt.Get();
  return text && text->gameObject()->activeInHierarchy() ? text->text() : "";
}

engine::Vec2 BagTest::ScreenCentre(const engine::GameObject* go) const {
  const auto* rect = dynamic_cast<const engine::RectTransform*>(go->transform());
  // ASSERT cannot be used in a function that returns a value, so a wrong object is reported and
  // the origin returned instead of following a null pointer.
  EXPECT_NE(rect, nullptr) << go->name() << " is no UI object";
  return rect ? engine::RectTransformUtility::ScreenBounds(*rect, camera).center() : engine::Vec2{};
}

void BagTest::DragOut(const lockwise::BagItem& slot) {
  m_finger = ScreenCentre(slot.gameObject());
  engine::Input::InjectTouch(0, engine::TouchPhase::Began, m_finger);
  // Each touch phase gets a frame of its own, so the press is handled before the first move
  // arrives.
  Frames(1);
  // Past the event system's drag threshold, then past the bag's 55 px.
  for (const float up : {12.0f, 72.0f}) {
    // Both offsets count from the starting point, not from each other: a finger down at y = 100
    // goes to 112 and then to 172.
    engine::Input::InjectTouch(0, engine::TouchPhase::Moved, {m_finger.x, m_finger.y + up});
    Frames(1);
  }
  // The stored position now matches the finger's last move, 172 in that example, and
  // ReleaseOverNothing goes on from there.
  m_finger.y += 72;
}

void BagTest::ReleaseOverNothing() {
  // Above the strip, where no object of the test lies.
  engine::Input::InjectTouch(0, engine::TouchPhase::Moved, {m_finger.x, m_finger.y + 100});
  // The item is first carried to the empty place and a frame is run there, so that the lift
  // happens at a point the finger has already reached. From 172 that is 272. The finger must still
  // be down from DragOut.
  Frames(1);
  engine::Input::InjectTouch(0, engine::TouchPhase::Ended, {m_finger.x, m_finger.y + 100});
  Frames(2);
}

}  // namespace bagtest
