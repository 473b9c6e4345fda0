// Pointer events through the real input path: injected touches and mouse
// events, the frame loop, the event system, raycasters and handlers.

#include "engine/events/EventSystem.h"
#include "engine/events/Physics2DRaycaster.h"
#include "engine/log/GccWarnings.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicHooks.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UiTestFixture.h"

namespace {

using engine::Vec2;
using Log = std::vector<std::string>;

// Gives each test an input module and an empty canvas. Tests add images, attach recorders that
// write "name:event" to log, run a frame so the layout is in place, and then inject input.
class PointerEventsTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    module = MakeEventSystem();
    canvas = MakeCanvas("Canvas");
    Frames(1);  // the event system activates its module
  }
  engine::StandaloneInputModule* module = nullptr;
  engine::Canvas* canvas = nullptr;
};

TEST_F(PointerEventsTest, TapSendsEnterDownUpClickExitInOrder) {
  auto* button = MakeImage(canvas->gameObject(), "Button", {100, 100, 80, 40});
  auto* rec = Record(button->gameObject(), "b");
  Frames(1);
  // Rectangles are x, y, width, height: the button spans 100 to 180 across and 100 to 140 down the
  // other axis, so this point lies inside.
  Tap({120, 110});
  EXPECT_EQ(log, (Log{"b:enter", "b:down", "b:initdrag", "b:up", "b:click", "b:exit"}));
  EXPECT_EQ(rec->lastClickCount, 1);
}

TEST_F(PointerEventsTest, EventsGoUpTheParentChainToTheNearestHandler) {
  auto* panel = MakeImage(canvas->gameObject(), "Panel", {0, 0, 320, 480});
  auto* label = MakeImage(panel->gameObject(), "Label", {10, 10, 50, 50});
  Record(panel->gameObject(), "panel");
  Frames(1);
  // The point is inside both images. The label is the child and is hit first, so the events have
  // to climb to its parent to find a handler.
  Tap({20, 20});
  // The label has no handler: the panel receives everything.
  EXPECT_EQ(log,
            (Log{"panel:enter", "panel:down", "panel:initdrag", "panel:up", "panel:click", "panel:exit"}));
  (void)label;
}

TEST_F(PointerEventsTest, DragPastThresholdBeginsDragCancelsClickAndDropsOnTarget) {
  auto* source = MakeImage(canvas->gameObject(), "Source", {0, 0, 100, 100});
  auto* target = MakeImage(canvas->gameObject(), "Target", {200, 0, 100, 100});
  Record(source->gameObject(), "s");
  Record(target->gameObject(), "t");
  Frames(1);
  // The four steps show up as four s:drag entries. The first step already passes the threshold, so
  // s:begindrag precedes it and no s:click follows s:up. Enter and exit keep following the pointer
  // while the drag stays with the source.
  Drag({50, 50}, {250, 50}, 4);
  // The press stays on the source (it is also the drag handler), so its up
  // comes on release; the drop goes to what lies under the release.
  const Log expected{"s:enter", "s:down", "s:initdrag", "s:begindrag", "s:drag", "s:exit",    "s:drag",
                     "t:enter", "s:drag", "s:drag",     "s:up",        "t:drop", "s:enddrag", "t:exit"};
  EXPECT_EQ(log, expected);
}

TEST_F(PointerEventsTest, MovementBelowTheDragThresholdStillClicks) {
  auto* button = MakeImage(canvas->gameObject(), "Button", {0, 0, 200, 200});
  Record(button->gameObject(), "b");
  // Set explicitly so that the outcome does not hang on the default. The move by (6, 5) stays
  // under 10, hence no begindrag and a click that survives.
  engine::EventSystem::current()->SetPixelDragThreshold(10);
  Frames(1);
  Press({50, 50});
  Move({56, 55});  // 7.8 px
  Release({56, 55});
  EXPECT_EQ(log, (Log{"b:enter", "b:down", "b:initdrag", "b:up", "b:click", "b:exit"}));
}

TEST_F(PointerEventsTest, TopmostCanvasByOrderReceivesTheTap) {
  auto* low = MakeImage(canvas->gameObject(), "Low", {0, 0, 200, 200});
  // The second argument is the canvas's sorting order. Both images cover the same area, so the
  // order of their canvases decides.
  engine::Canvas* top = MakeCanvas("Top", 5);
  auto* high = MakeImage(top->gameObject(), "High", {0, 0, 200, 200});
  Record(low->gameObject(), "low");
  Record(high->gameObject(), "high");
  Frames(1);
  Tap({50, 50});
  EXPECT_EQ(log, (Log{"high:enter", "high:down", "high:initdrag", "high:up", "high:click", "high:exit"}));
}

TEST_F(PointerEventsTest, LaterSiblingIsHitBeforeEarlierOne) {
  auto* first = MakeImage(canvas->gameObject(), "First", {0, 0, 200, 200});
  // Same parent and same rectangle, so sibling order is the only thing that separates the two.
  auto* second = MakeImage(canvas->gameObject(), "Second", {0, 0, 200, 200});
  Record(first->gameObject(), "first");
  Record(second->gameObject(), "second");
  Frames(1);
  Tap({50, 50});
  ASSERT_FALSE(log.empty());
  // Entry 0 is the enter, which comes before the press, so entry 1 tells who received the down.
  EXPECT_EQ(log[1], "second:down");
}

// A raycast filter that lets no pointer hit its graphic.
class RefuseEverywhere : public engine::Component, public engine::ICanvasRaycastFilter {
 public:
  bool IsRaycastLocationValid(engine::Vec2, const engine::Camera*) const override { return false; }
};

// One way of taking a graphic out of the pointer's path. The name becomes the test's suffix, so it
// must be unique and made of characters GoogleTest accepts. block is a plain function pointer, so
// the lambdas given for it cannot capture.
struct PassThroughCase {
  const char* name;
  void (*block)(engine::Image& front);
};

class PassThroughTest : public PointerEventsTest, public ::testing::WithParamInterface<PassThroughCase> {};

// Front is the later sibling and would normally take the tap. After block has run, the full log
// must come from back alone, which also proves that front received nothing.
TEST_P(PassThroughTest, TapReachesTheGraphicBehind) {
  auto* back = MakeImage(canvas->gameObject(), "Back", {0, 0, 200, 200});
  auto* front = MakeImage(canvas->gameObject(), "Front", {0, 0, 200, 200});
  Record(back->gameObject(), "back");
  Record(front->gameObject(), "front");
  // Applied before the frame below, so the change is in force by the time the tap is injected.
  GetParam().block(*front);
  Frames(1);
  Tap({50, 50});
  EXPECT_EQ(log, (Log{"back:enter", "back:down", "back:initdrag", "back:up", "back:click", "back:exit"}));
}

INSTANTIATE_TEST_SUITE_P(
    Blockers, PassThroughTest,
    ::testing::Values(
        PassThroughCase{"NotARaycastTarget", [](engine::Image& f) { f.SetRaycastTarget(false); }},
        PassThroughCase{"GroupDoesNotBlockRaycasts",
                        [](engine::Image& f) {
                          // The image remains a raycast target itself; the group on the same
                          // object is what lets the pointer through.
                          f.gameObject()->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
                        }},
        PassThroughCase{"Inactive", [](engine::Image& f) { f.gameObject()->SetActive(false); }},
        PassThroughCase{"FilterRefusesThePoint",
                        [](engine::Image& f) { f.gameObject()->AddComponent<RefuseEverywhere>(); }},
        PassThroughCase{"Disabled", [](engine::Image& f) { f.SetEnabled(false); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PointerEventsTest, ClippedPartOfAGraphicIsNotHit) {
  auto* back = MakeImage(canvas->gameObject(), "Back", {0, 0, 320, 480});
  engine::GameObject* viewport = MakeRect(canvas->gameObject(), "Viewport", {0, 0, 100, 100});
  // Clips the content, 300 by 300, to the viewport's 100 by 100. At (200, 50) the content's
  // rectangle still contains the point, so only the mask can send that tap to back.
  viewport->AddComponent<engine::RectMask2D>();
  auto* content = MakeImage(viewport, "Content", {0, 0, 300, 300});
  Record(back->gameObject(), "back");
  Record(content->gameObject(), "content");
  Frames(1);
  Tap({50, 50});   // inside the mask
  Tap({200, 50});  // outside the mask, still inside the content's rectangle
  // Each tap logs six entries: enter, down, initdrag, up, click, exit. Indices 0 to 5 belong to
  // the first tap and 6 to 11 to the second, which makes 1 and 7 the two downs.
  ASSERT_EQ(log.size(), 12u);
  EXPECT_EQ(log[1], "content:down");
  EXPECT_EQ(log[7], "back:down");
}

TEST_F(PointerEventsTest, UiAboveSceneLayerWinsOverSpriteColliderUnderneath) {
  engine::Canvas* ui = MakeCanvas("UI", 0, "TBUILayer");
  auto* image = MakeImage(ui->gameObject(), "Panel", {100, 200, 120, 80});
  Record(image->gameObject(), "ui");
  // Lets colliders seen by the camera compete with canvas graphics for the same pointer.
  camera->gameObject()->AddComponent<engine::Physics2DRaycaster>();
  engine::GameObject* sprite = engine::GameObject::Create("Door");
  sprite->AddComponent<engine::SpriteRenderer>()->SetSortingLayerName("Scene");
  // Large enough to lie under both taps. The panel covers 100 to 220 by 200 to 280, so (160, 240)
  // hits both and (20, 20) misses the panel.
  sprite->AddComponent<engine::BoxCollider2D>()->SetSize({6, 6});
  Record(sprite, "door");
  Frames(1);
  Tap({160, 240});  // both under the pointer
  Tap({20, 20});    // only the door
  ASSERT_EQ(log.size(), 12u);
  EXPECT_EQ(log[1], "ui:down");
  EXPECT_EQ(log[7], "door:down");
}

TEST_F(PointerEventsTest, ColliderHitsSortBySortingOrderOfTheirRenderers) {
  camera->gameObject()->AddComponent<engine::Physics2DRaycaster>();
  // Builds a sprite with a collider at the given depth. The collider is what gets hit, but the
  // renderer on the same object supplies the sorting layer and order.
  auto make = [&](const char* name, int order, float z) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetPosition({0, 0, z});
    auto* r = go->AddComponent<engine::SpriteRenderer>();
    r->SetSortingLayerName("Scene");
    r->SetSortingOrder(order);
    go->AddComponent<engine::CircleCollider2D>()->SetRadius(1);
    Record(go, name);
    return go;
  };
  // Depth and order disagree on purpose: sorting by distance would pick "near", sorting by order
  // picks "top".
  make("near", 0, -5);  // nearer the camera but lower in order
  make("top", 3, 5);
  Frames(1);
  Tap({160, 240});
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[1], "top:down");
}

TEST_F(PointerEventsTest, PhysicsRaycasterHonoursMaxIntersections) {
  auto* caster = camera->gameObject()->AddComponent<engine::Physics2DRaycaster>();
  // Boxes stand one behind another at z = 0 to 4, so they lie at distances 10 to 14 from the
  // camera and their names follow the distance.
  for (int i = 0; i < 5; ++i) {
    // GCC 12 false positive on inlined "..." + std::string, PR 105329.
    ENGINE_GCC_IGNORE_BEGIN("-Wrestrict")
    engine::GameObject* go = engine::GameObject::Create("c" + std::to_string(i));
    ENGINE_GCC_IGNORE_END
    go->transform()->SetPosition({0, 0, static_cast<float>(i)});
    go->AddComponent<engine::BoxCollider2D>();
  }
  // The raycaster is called directly with a hand-made event, so the hits are its own and no
  // handlers are involved. (160, 240) is the middle of the view, where the boxes are.
  engine::PointerEventData data(engine::EventSystem::current());
  data.position = {160, 240};
  std::vector<engine::RaycastResult> hits;
  caster->Raycast(data, hits);
  ASSERT_EQ(hits.size(), 5u);
  EXPECT_EQ(hits[0].gameObject->name(), "c0");  // nearest first
  EXPECT_FLOAT_EQ(hits[0].distance, 10.0f);
  hits.clear();
  // With a limit of 2 the nearest hits, c0 and c1, must be the ones kept, not just any two of the
  // five.
  caster->SetMaxRayIntersections(2);
  caster->Raycast(data, hits);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[1].gameObject->name(), "c1");
}

TEST_F(PointerEventsTest, TouchTapsEachStartAFreshRecordWhileMouseCountsDoubleClicks) {
  auto* button = MakeImage(canvas->gameObject(), "Button", {0, 0, 200, 200});
  auto* rec = Record(button->gameObject(), "b");
  Frames(1);
  Tap({50, 50});
  Tap({50, 50});
  // Two quick taps still count 1, because a touch's record goes away on release and the second tap
  // starts a new one.
  EXPECT_EQ(rec->lastClickCount, 1);
  EXPECT_EQ(module->GetLastPointerEventData(0), nullptr);  // released: no record kept

  // Mouse: one record kept, so two quick clicks count 2.
  engine::Input::SetMouseAsTouch(false);
  // Together with the line above, this makes the module read the injected buttons as a mouse
  // rather than as touches.
  module->input().SetTouchSupported(false);
  for (int i = 0; i < 2; ++i) {
    // Press and release each get a frame of their own, so the module handles them as two separate
    // changes.
    engine::Input::InjectMouseButton(0, true, {60, 60});
    Frames(1);
    engine::Input::InjectMouseButton(0, false, {60, 60});
    Frames(1);
  }
  EXPECT_EQ(rec->lastClickCount, 2);
}

TEST_F(PointerEventsTest, MouseHoverEntersAndExitsWithoutPressing) {
  // Hovering needs a real mouse: a touch has a position only while it is pressed.
  engine::Input::SetMouseAsTouch(false);
  auto* a = MakeImage(canvas->gameObject(), "A", {0, 0, 100, 100});
  Record(a->gameObject(), "a");
  Frames(1);
  engine::Input::InjectMouseMove({50, 50});
  Frames(1);
  engine::Input::InjectMouseMove({200, 200});
  Frames(1);
  EXPECT_EQ(log, (Log{"a:enter", "a:exit"}));
}

TEST_F(PointerEventsTest, WheelScrollGoesToTheScrollHandlerUnderTheMouse) {
  engine::Input::SetMouseAsTouch(false);
  auto* a = MakeImage(canvas->gameObject(), "A", {0, 0, 100, 100});
  Record(a->gameObject(), "a");
  Frames(1);
  engine::Input::InjectMouseMove({50, 50});
  // Move and wheel arrive in the same frame. The enter is still logged first, so the scroll is
  // delivered to what lies under the new position.
  engine::Input::InjectMouseScroll({0, 1});
  Frames(1);
  EXPECT_EQ(log, (Log{"a:enter", "a:scroll"}));
}

TEST_F(PointerEventsTest, RightButtonPressesCarryTheButton) {
  engine::Input::SetMouseAsTouch(false);
  module->input().SetTouchSupported(false);
  auto* a = MakeImage(canvas->gameObject(), "A", {0, 0, 100, 100});
  Record(a->gameObject(), "a");
  struct Button : engine::Component, engine::IPointerDownHandler {
    // Starts as Left so that Right can only have come from the event.
    engine::InputButton seen = engine::InputButton::Left;
    void OnPointerDown(engine::PointerEventData& d) override { seen = d.button; }
  };
  auto* b = a->gameObject()->AddComponent<Button>();
  Frames(1);
  // Button index 1 is the right button; index 0, used for the double click, is the left.
  engine::Input::InjectMouseButton(1, true, {50, 50});
  Frames(1);
  EXPECT_EQ(b->seen, engine::InputButton::Right);
}

TEST_F(PointerEventsTest, PressSelectsHandlerAndPressElsewhereDeselects) {
  // Counts selection changes. Its press handler makes the selection itself, through
  // SetSelectedGameObject.
  struct Selectable : engine::Component,
                      engine::ISelectHandler,
                      engine::IDeselectHandler,
                      engine::IPointerDownHandler {
    int selects = 0, deselects = 0;
    void OnSelect(engine::BaseEventData&) override { ++selects; }
    void OnDeselect(engine::BaseEventData&) override { ++deselects; }
    void OnPointerDown(engine::PointerEventData&) override {
      engine::EventSystem::current()->SetSelectedGameObject(gameObject());
    }
  };
  auto* a = MakeImage(canvas->gameObject(), "A", {0, 0, 100, 100});
  auto* s = a->gameObject()->AddComponent<Selectable>();
  // Has no handler of its own. Pressing it must clear the selection, which gives A exactly one
  // deselect.
  MakeImage(canvas->gameObject(), "B", {200, 200, 100, 100});
  Frames(1);
  Tap({50, 50});
  EXPECT_EQ(engine::EventSystem::current()->currentSelectedGameObject(), a->gameObject());
  Tap({250, 250});
  EXPECT_EQ(engine::EventSystem::current()->currentSelectedGameObject(), nullptr);
  EXPECT_EQ(s->selects, 1);
  EXPECT_EQ(s->deselects, 1);
}

TEST_F(PointerEventsTest, HandlerDestroyingItselfDuringAnEventDoesNotBreakDelivery) {
  struct SelfDestroy : engine::Component, engine::IPointerDownHandler {
    // The component is gone when this call returns, so nothing after it may touch a member.
    void OnPointerDown(engine::PointerEventData&) override { engine::World::Get().DestroyImmediate(this); }
  };
  auto* a = MakeImage(canvas->gameObject(), "A", {0, 0, 100, 100});
  a->gameObject()->AddComponent<SelfDestroy>();
  Record(a->gameObject(), "a");  // after the destroyer in component order
  Frames(1);
  Tap({50, 50});
  // The recorder still gets its down although the component before it vanished during delivery,
  // and the rest of the tap follows as usual.
  EXPECT_EQ(log, (Log{"a:enter", "a:down", "a:initdrag", "a:up", "a:click", "a:exit"}));
}

// RaycastBefore(x, y) is true when x ranks ahead of y. Each step levels the field tested before
// it, so the next one decides: layer 2 beats 1, then order 1 beats 0, then distance 1 beats 2.
TEST(RaycastOrder, CameraDepthThenLayerThenOrderThenDepthThenDistance) {
  engine::RaycastResult a, b;
  a.sortingLayer = 2;
  b.sortingLayer = 1;
  EXPECT_TRUE(engine::EventSystem::RaycastBefore(a, b));
  b.sortingLayer = 2;
  b.sortingOrder = 1;
  EXPECT_TRUE(engine::EventSystem::RaycastBefore(b, a));
  b.sortingOrder = 0;
  a.distance = 1;
  b.distance = 2;
  EXPECT_TRUE(engine::EventSystem::RaycastBefore(a, b));
  // The reverse must be false, since sorting needs a strict order.
  EXPECT_FALSE(engine::EventSystem::RaycastBefore(b, a));
}

}  // namespace
