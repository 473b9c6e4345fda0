// Trigger enter/stay/exit notifications computed in the physics phase of
// real engine frames.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/TriggerHandler2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"
#include "support/HeadlessEngine.h"

namespace {

using Log = std::vector<std::string>;

// Writes each notification as a line such as "enter Item<Door>", with the object that was told
// first and its partner after it. Tests compare the whole list, so the order of the calls is
// checked as well as their number.
class Listener : public engine::Component, public engine::ITriggerHandler2D {
 public:
  // Not owned. It must be set before a frame can report a contact, because the handlers use it
  // without a check.
  Log* log = nullptr;
  // Off by default, because stay repeats with each frame of contact and would make the expected
  // lists depend on how many frames a test runs.
  bool logStay = false;
  std::string Name(engine::Collider2D* other) const {
    // The partner is null when its object has been destroyed, so that case needs a name of its
    // own.
    return gameObject()->name() + "<" + (other ? other->gameObject()->name() : std::string("null")) + ">";
  }
  void OnTriggerEnter2D(engine::Collider2D* other) override { log->push_back("enter " + Name(other)); }
  void OnTriggerStay2D(engine::Collider2D* other) override {
    if (logStay) log->push_back("stay " + Name(other));
  }
  void OnTriggerExit2D(engine::Collider2D* other) override { log->push_back("exit " + Name(other)); }
};

class TriggerContactTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    eng = testsupport::MakeHeadlessEngine();
  }
  // Builds an object with a collider of type C and a Listener beside it. Both partners of a
  // contact therefore log, and one contact gives two lines.
  template <class C>
  C* Make(const std::string& name, engine::Vec2 pos, bool trigger) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetPosition({pos.x, pos.y, 0});
    auto* c = go->AddComponent<C>();
    c->SetIsTrigger(trigger);
    auto* l = go->AddComponent<Listener>();
    l->log = &log;
    return c;
  }
  void Frames(int n) { testsupport::RunFrames(*eng, n); }

  std::unique_ptr<engine::Engine> eng;
  Log log;
};

TEST_F(TriggerContactTest, MovingATriggerInAndOutNotifiesBothObjectsOnce) {
  auto* item = Make<engine::BoxCollider2D>("Item", {-5, 0}, true);
  auto* door = Make<engine::CircleCollider2D>("Door", {0, 0}, false);
  // Frames run first with the two apart, to show that having a trigger in the scene reports
  // nothing by itself.
  Frames(2);
  EXPECT_TRUE(log.empty());
  item->transform()->SetPosition({0.6f, 0, 0});  // box edge at 0.1 inside the circle
  // Three frames in contact still give one enter per object, as enter marks the change and not the
  // state.
  Frames(3);
  EXPECT_EQ(log, (Log{"enter Item<Door>", "enter Door<Item>"}));
  EXPECT_TRUE(engine::Physics2D::IsTouching(*item, *door));
  log.clear();
  item->transform()->SetPosition({5, 0, 0});
  Frames(2);
  EXPECT_EQ(log, (Log{"exit Item<Door>", "exit Door<Item>"}));
  EXPECT_FALSE(engine::Physics2D::IsTouching(*item, *door));
}

TEST_F(TriggerContactTest, StayIsReportedEveryFrameWhileOverlapping) {
  auto* a = Make<engine::BoxCollider2D>("A", {0, 0}, true);
  Make<engine::BoxCollider2D>("B", {0.5f, 0}, false);
  // Turned on for A alone, so B's stay calls leave no lines.
  a->gameObject()->GetComponent<Listener>()->logStay = true;
  // The first frame reports enter to both. Frames two and three each report stay, which gives A
  // two lines.
  Frames(3);
  EXPECT_EQ(log, (Log{"enter A<B>", "enter B<A>", "stay A<B>", "stay A<B>"}));
}

TEST_F(TriggerContactTest, TwoSolidCollidersProduceNoTriggerEvents) {
  Make<engine::BoxCollider2D>("A", {0, 0}, false);
  // The boxes do overlap, with centres 0.5 apart and sides of 1. What is missing is a trigger: at
  // least one of the two must be one.
  Make<engine::BoxCollider2D>("B", {0.5f, 0}, false);
  Frames(2);
  EXPECT_TRUE(log.empty());
}

TEST_F(TriggerContactTest, RotationIntoContactCounts) {
  auto* bar = Make<engine::BoxCollider2D>("Bar", {0, 0}, true);
  bar->SetSize({4, 0.2f});  // lies along x
  // The ball covers y from 1.2 to 1.8, and the lying bar reaches up to 0.1. Turned by 90 degrees
  // the bar reaches y = 2 and meets the ball. No position changes, so rotation alone has to be
  // noticed.
  Make<engine::CircleCollider2D>("Ball", {0, 1.5f}, false)->SetRadius(0.3f);
  Frames(2);
  EXPECT_TRUE(log.empty());
  bar->transform()->SetLocalEulerAngles({0, 0, 90});  // now along y
  Frames(1);
  EXPECT_EQ(log, (Log{"enter Bar<Ball>", "enter Ball<Bar>"}));
}

TEST_F(TriggerContactTest, DisablingOrDestroyingThePartnerEndsTheContact) {
  // Zone touches both A and B. Those two also overlap each other, but both are solid and so add no
  // lines.
  Make<engine::BoxCollider2D>("Zone", {0, 0}, true);
  auto* a = Make<engine::BoxCollider2D>("A", {0.2f, 0}, false);
  auto* b = Make<engine::BoxCollider2D>("B", {-0.2f, 0}, false);
  Frames(2);
  log.clear();
  // A disabled collider still belongs to a live object, so both sides get their exit and Zone's
  // line can name A.
  a->SetEnabled(false);
  Frames(1);
  EXPECT_EQ(log, (Log{"exit Zone<A>", "exit A<Zone>"}));
  log.clear();
  // Once the object is destroyed there is no partner left to name or to notify: Zone gets an exit
  // with null, and B logs nothing.
  engine::World::Get().Destroy(b->gameObject());
  Frames(2);
  EXPECT_EQ(log, (Log{"exit Zone<null>"}));
  log.clear();
  a->SetEnabled(true);  // comes back: a new contact
  Frames(1);
  EXPECT_EQ(log, (Log{"enter Zone<A>", "enter A<Zone>"}));
}

TEST_F(TriggerContactTest, ChildColliderFollowsItsMovingParent) {
  engine::GameObject* parent = engine::GameObject::Create("Hand");
  parent->transform()->SetPosition({-10, 0, 0});
  auto* item = Make<engine::CircleCollider2D>("Item", {0, 0}, true);
  // With false the local position (0, 0) is kept and not the world position, so the item jumps to
  // its parent at x = -10, away from the slot.
  item->transform()->SetParent(parent->transform(), false);
  Make<engine::BoxCollider2D>("Slot", {0, 0}, false);
  Frames(1);
  EXPECT_TRUE(log.empty());
  // Only the parent is moved. The contact appears because the collider's place is worked out from
  // the whole chain of transforms.
  parent->transform()->SetPosition({0, 0, 0});
  Frames(1);
  EXPECT_EQ(log, (Log{"enter Item<Slot>", "enter Slot<Item>"}));
}

// A dragged item is a UI object under a screen-space-camera canvas; the scene
// has world objects. The item touches the world object it is drawn over, also
// after the camera (and with it the canvas) has moved.
TEST_F(TriggerContactTest, AUIColliderTouchesTheWorldObjectsItIsDrawnOver) {
  engine::GameObject* camObject = engine::GameObject::Create("Main Camera");
  camObject->transform()->SetPosition({0, 0, -10});
  auto* camera = camObject->AddComponent<engine::Camera>();
  engine::GameObject* canvasObject = engine::GameObject::CreateUI("Canvas");
  auto* canvas = canvasObject->AddComponent<engine::Canvas>();
  canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
  canvas->SetWorldCamera(camera);
  engine::GameObject* itemObject = engine::GameObject::CreateUI("Item");
  itemObject->transform()->SetParent(canvasObject->transform(), false);
  // The cast relies on CreateUI giving the object a RectTransform in place of a plain Transform.
  auto* itemRect = static_cast<engine::RectTransform*>(itemObject->transform());
  itemRect->SetSizeDelta({40, 40});
  auto* item = itemObject->AddComponent<engine::BoxCollider2D>();
  item->SetSize({40, 40});
  item->SetIsTrigger(true);
  // The item is a UI object and is not built by Make, so it needs its Listener added by hand.
  itemObject->AddComponent<Listener>()->log = &log;
  Make<engine::BoxCollider2D>("Door", {2, 1}, false);
  Make<engine::BoxCollider2D>("Window", {5, 1}, false);
  // The item starts in the centre of the screen, over the world origin, while Door begins at x =
  // 1.5. No contact is expected yet.
  Frames(1);
  EXPECT_TRUE(log.empty());

  // Canvas units are screen pixels here (no scaler), centred on the screen.
  const engine::Vec3 door = camera->WorldToScreenPoint({2, 1, 0});
  const engine::Vec2 centre{engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f};
  // The anchored position counts from the centre of the screen and WorldToScreenPoint from its
  // corner, so the centre is subtracted to put the item over Door.
  itemRect->SetAnchoredPosition({door.x - centre.x, door.y - centre.y});
  Frames(2);
  EXPECT_EQ(log, (Log{"enter Item<Door>", "enter Door<Item>"}));
  log.clear();

  // Moving the camera by 3 in x puts the world point (5, 1) where (2, 1) was on screen, so the
  // item now covers Window. Neither the item's anchored position nor the world objects change. The
  // list below also fixes that exits come before enters.
  camObject->transform()->SetPosition({3, 0, -10});  // the view slides; the item stays on screen
  Frames(2);
  EXPECT_EQ(log, (Log{"exit Item<Door>", "exit Door<Item>", "enter Item<Window>", "enter Window<Item>"}));
}

}  // namespace
