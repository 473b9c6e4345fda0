/*
 * Builds the drag test bed and drives it with injected touches, one input phase at a time with
 * frames run in between. SetUp lays a full-canvas drag layer and a scrolling strip on the UI
 * canvas; slots are added to the strip's content and doors are loaded as scene objects from JSON.
 * A pull on a slot leads to StartDrag, which takes one item off the pile and listens for the
 * "BagItemDrop" event that settles whether it comes back. The same event is recorded by the
 * fixture, so tests can compare what was raised with what the slot did. The base SetUp must
 * succeed before any of this is built.
 */
#include "lockwise/drag/DragTest.h"

#include <any>

#include "engine/content/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "framework/director/TBDirector.h"
#include "framework/events/TBEventManager.h"
#include "lockwise/drag/DragManager.h"
#include "lockwise/drag/LWItemDragDataObject.h"
#include "lockwise/drag/LWItemDragEntry.h"
#include "lockwise/drag/LWItemDragTriggerBase.h"
#include "lockwise/drag/ScrollRectDragComponent.h"

namespace dragtest {

using engine::Vec2;

// The drop listener captures `this`, so a slot destroyed in mid-drag must take it off the event
// manager or a later drop would call into a dead object. The manager itself may already be gone,
// hence the null check.
void TestBagSlot::OnDestroy() {
  if (Tamber::TBEventManager* events = Tamber::TBEventManager::SP()) events->RemoveAllEvent(this);
}

// Makes the dragged object, fills it from the slot's record and hands the drag back to the caller.
// It returns null before touching the pile or adding a listener when the prefab or its entry
// component is missing.
std::shared_ptr<lockwise::DragDataInfo> TestBagSlot::StartDrag() {
  engine::GameObject* go = engine::Instantiate("DragItem", m_Layer.Get());
  auto* entry = go ? go->GetComponent<lockwise::LWItemDragEntry>() : nullptr;
  if (!entry) return nullptr;
  entry->BeginDrag(std::any(m_Vo));
  if (auto* trigger = go->GetComponent<lockwise::LWItemDragTriggerBase>()) trigger->SetBagItemVo(m_Vo);
  --m_Pile;
  ++m_Drags;
  // One listener per drag, removed by its first event, so an earlier drag cannot restore the pile
  // twice. The pile goes 1 to 0 at the start of the drag, back to 1 on false, and stays 0 on true.
  Tamber::TBEventManager::SP()->AddEvent(
      "BagItemDrop",
      [this](const std::string&, const Tamber::TBEventArgs& args) {
        if (!std::any_cast<bool>(args.at(0))) ++m_Pile;
        Tamber::TBEventManager::SP()->RemoveEvent("BagItemDrop", this);
      },
      this);
  auto drag = std::make_shared<lockwise::DragDataInfo>();
  drag->DragEntry = entry;
  drag->Data = std::make_shared<lockwise::LWItemDragDataObject>(lockwise::LWItemDragDataObject{m_Vo, false});
  return drag;
}

void DragTest::SetUp() {
  LWSceneTest::SetUp();
  // A fatal assertion in the base SetUp returns only from that function, so the failure has to be
  // tested here before the canvas is used.
  if (HasFatalFailure()) return;
  lockwise::DragManager::SP()->Init();
  // Recording has to start before any drag, since BagItemDrops and LastDropUsedUp read only what
  // was recorded.
  Record({"BagItemDrop"});

  engine::Transform* canvas = Tamber::TBDirector::SP()->TBUICanvas()->transform();
  engine::GameObject* layer = engine::GameObject::CreateUI("DragLayer");
  layer->transform()->SetParent(canvas, false);
  auto* layerRect = static_cast<engine::RectTransform*>(layer->transform());
  // Anchors at opposite corners with a zero size delta stretch the layer over the whole canvas.
  layerRect->SetAnchorMin({0, 0});
  layerRect->SetAnchorMax({1, 1});
  layerRect->SetSizeDelta({0, 0});
  m_dragLayer = layerRect;

  // A horizontal strip 600 x 150 across the bottom; its content is 20 units
  // longer at each end, so that a pull past that springs back.
  engine::GameObject* strip = engine::GameObject::CreateUI("BagStrip");
  strip->transform()->SetParent(canvas, false);
  auto* stripRect = static_cast<engine::RectTransform*>(strip->transform());
  stripRect->SetSizeDelta({600, 150});
  stripRect->SetAnchoredPosition({0, -450});
  engine::GameObject* content = engine::GameObject::CreateUI("Content");
  content->transform()->SetParent(stripRect, false);
  auto* contentRect = static_cast<engine::RectTransform*>(content->transform());
  contentRect->SetSizeDelta({640, 150});
  m_content = contentRect;
  auto* list = strip->AddComponent<engine::ScrollRect>();
  list->SetContent(contentRect);
  // With vertical scrolling off, the upward pull that takes an item out does not scroll the strip
  // as well.
  list->SetVertical(false);
  list->SetInertia(false);
  m_list = list;
  Frames(1);
}

lockwise::BagItemVo DragTest::Item(std::vector<std::string> targets, std::vector<std::string> triggers) {
  lockwise::BagItemVo vo;
  vo.ID = 7;
  vo.IconUrl = "Key";
  vo.UseTarget = std::move(targets);
  vo.Triggers = std::move(triggers);
  return vo;
}

// `canvasPos` is relative to the canvas centre and is converted to the strip's own space: the
// default (-150, -450) becomes (-150, 0).
TestBagSlot* DragTest::AddSlot(const lockwise::BagItemVo& vo, Vec2 canvasPos) {
  engine::GameObject* go = engine::GameObject::CreateUI("Slot" + std::to_string(vo.ID));
  go->transform()->SetParent(m_content.Get(), false);
  auto* rect = static_cast<engine::RectTransform*>(go->transform());
  rect->SetSizeDelta({120, 120});
  // The content's centre sits on the strip's centre, at canvas y -450.
  rect->SetAnchoredPosition({canvasPos.x, canvasPos.y + 450});
  go->AddComponent<engine::Image>();
  auto* slot = go->AddComponent<TestBagSlot>();
  slot->m_Vo = vo;
  slot->m_Layer = m_dragLayer;
  go->AddComponent<lockwise::ScrollRectDragComponent>();
  Frames(1);
  return slot;
}

// `dropParams` is a raw JSON fragment such as "isDeleteItem": false, spliced into the action after
// a comma added here; it must not bring its own leading comma or braces. An empty string adds no
// keys.
void DragTest::AddDoor(const std::string& name, engine::Vec3 pos, const std::string& dropParams) {
  const std::string json = R"({"objects": [{"name": ")" + name + R"(", "position": [)" +
                           std::to_string(pos.x) + ", " + std::to_string(pos.y) + ", " +
                           std::to_string(pos.z) +
                           R"(], "components": [
    {"type": "BoxCollider2D", "size": [2, 2]},
    {"type": "Fsm", "name": "Door", "events": ["USED", "CLOSE"],
     "variables": [{"name": "itemId", "type": "int"}],
     "states": [
       {"name": "Wait", "actions": [{"type": "LWItemDrop", "Event": "USED")" +
                           (dropParams.empty() ? "" : ", " + dropParams) + R"(}],
        "transitions": {"USED": "Used", "CLOSE": "Closed"}},
       {"name": "Used"}, {"name": "Closed"}]}]}]})";
  const engine::Status s = Load(json);
  ASSERT_TRUE(s.ok()) << s.message();
  Frames(1);
}

void DragTest::Press(Vec2 at, int finger) {
  m_finger = at;
  engine::Input::InjectTouch(finger, engine::TouchPhase::Began, at);
  Frames(1);
}

void DragTest::MoveTo(Vec2 at, int finger) {
  m_finger = at;
  engine::Input::InjectTouch(finger, engine::TouchPhase::Moved, at);
  Frames(1);
}

// Leaves m_finger at the last pressed or moved position, which is why tests can pass m_finger
// itself to let go in place.
void DragTest::Release(Vec2 at, int finger) {
  engine::Input::InjectTouch(finger, engine::TouchPhase::Ended, at);
  Frames(2);
}

// For the default slot the press lands at screen (85, 59), the drag begins at (85, 71), and a pull
// of 60 ends at (85, 131), so the finger travels 72 px in all.
void DragTest::PullFromSlot(float pull, float sideways, int finger) {
  const Vec2 start = SlotScreen();
  Press(start, finger);
  // Past the event system's 10 px drag threshold: the drag begins here.
  const Vec2 began{start.x, start.y + 12};
  MoveTo(began, finger);
  MoveTo({began.x + sideways, began.y + pull}, finger);
}

void DragTest::DragSlotTo(Vec2 at) {
  PullFromSlot(60);
  // m_finger was updated by the pull, so this is the midpoint of the remaining way. From (85, 131)
  // to a door at (160, 384) it is (122.5, 257.5).
  MoveTo({(m_finger.x + at.x) / 2, (m_finger.y + at.y) / 2});
  MoveTo(at);
  Release(at);
}

// Also false when nothing was dropped, so a test expecting a return should check BagItemDrops as
// well.
bool DragTest::LastDropUsedUp() const {
  const std::vector<lwtest::Raised> drops = RaisedOf("BagItemDrop");
  return !drops.empty() && drops.back().Bool(0);
}

lockwise::LWItemDragEntry* DragTest::DraggedItem() const {
  engine::GameObject* go = engine::World::Get().Find("DragItem");
  return go ? go->GetComponent<lockwise::LWItemDragEntry>() : nullptr;
}

// Counts by component and not by name, and leaves out objects whose destruction has been requested
// but may not have happened yet.
int DragTest::DraggedItemCount() const {
  int n = 0;
  engine::World::Get().ForEachActive([&](engine::GameObject& go) {
    if (go.GetComponent<lockwise::LWItemDragEntry>() && !go.IsDestroyRequested()) ++n;
    return true;
  });
  return n;
}

bool DragTest::Dragging() const { return lockwise::DragManager::SP()->IsDragging(); }

}  // namespace dragtest
