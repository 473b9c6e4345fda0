// The scale button through injected touches and mouse buttons: enlarging
// while pressed, the primary-button rule, long press per scheduler tick,
// and the grey switch of a non-interactable button.

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "framework/schedule/TBSchedule.h"
#include "widgets/buttons/TBButtonScale.h"
#include "widgets/input/PointerRecorder.h"
#include "widgets/input/PointerTest.h"

namespace pointertest {
namespace {

using Strings = std::vector<std::string>;
using Tamber::TBButtonScale;

// Buttons are built on a real canvas and reached through injected input, so a test covers the path
// from the input module to the button. All buttons of a test add to the same two counters.
class ButtonScaleTest : public PointerTest {
 protected:
  // A button object; with `longPress` the flag is set before it first
  // becomes active.
  TBButtonScale* MakeButton(const char* name, engine::Vec2 at, bool longPress = false) {
    engine::GameObject* go = UIBox(name, at, {160, 80});
    // Added to an inactive object, the component is not activated until the flag is set; the long
    // press flag is read on activation, so setting it later would have no effect yet.
    go->SetActive(false);
    auto* b = go->AddComponent<TBButtonScale>();
    b->SetIsLongPress(longPress);
    go->SetActive(true);
    b->onClick.AddListener([this] { ++clicks; });
    b->onLongPress.AddListener([this] { ++longPresses; });
    Frames(1);
    return b;
  }
  static engine::Vec3 ScaleOf(const TBButtonScale* b) { return b->transform()->localScale(); }
  // A missing material counts as not grey, but the button must have an image.
  static bool Grey(const TBButtonScale* b) {
    const auto& m = b->m_image->m_material;
    return m && m->IsKeywordEnabled(engine::Graphic::kGreyKeyword);
  }
  // With the mouse no longer turned into a touch and touch support off, the module sees mouse
  // buttons and can tell right and middle from left. A test that calls this hands the touch
  // setting back with nullopt at its end.
  void UseMouse() {
    engine::Input::SetMouseAsTouch(false);
    module->input().SetTouchSupported(false);
  }
  // Press and release are given a frame each, so that the module processes the press before the
  // release arrives.
  void MouseClick(int button, engine::Vec2 at) {
    engine::Input::InjectMouseMove(at);
    engine::Input::InjectMouseButton(button, true, at);
    Frames(1);
    engine::Input::InjectMouseButton(button, false, at);
    Frames(1);
  }

  int clicks = 0;
  int longPresses = 0;
};

TEST_F(ButtonScaleTest, GrowsWhilePressedAndClicksOnRelease) {
  TBButtonScale* b = MakeButton("Play", {0, 0});
  engine::Input::InjectTouch(0, engine::TouchPhase::Began, UIToScreen({0, 0}));
  Frames(1);
  // Only x and y grow, by a tenth; z stays 1.
  EXPECT_EQ(ScaleOf(b), (engine::Vec3{1.1f, 1.1f, 1}));
  EXPECT_TRUE(b->isDown());
  EXPECT_EQ(clicks, 0);
  engine::Input::InjectTouch(0, engine::TouchPhase::Ended, UIToScreen({0, 0}));
  Frames(1);
  EXPECT_EQ(ScaleOf(b), (engine::Vec3{1, 1, 1}));
  EXPECT_FALSE(b->isDown());
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonScaleTest, ItsOwnImageGetsAPrivateUIMaterial) {
  TBButtonScale* b = MakeButton("Play", {0, 0});
  ASSERT_TRUE(b->m_image);
  ASSERT_TRUE(b->m_image->m_material);
  EXPECT_EQ(b->m_image->m_material->shader(), "TamberUI/Default");
  // The material has the shared one's shader but is another object. Grey is a keyword on the
  // material, so with a shared one a single locked button would turn others grey too.
  EXPECT_NE(b->m_image->m_material, engine::Material::Find("TamberUI/Default"));
}

TEST_F(ButtonScaleTest, AnAuthoredImageKeepsItsMaterial) {
  engine::GameObject* go = UIBox("Authored", {0, 0}, {100, 100});
  go->SetActive(false);
  auto* b = go->AddComponent<TBButtonScale>();
  // Assigned before activation, the image counts as authored, and the button must not give it a
  // material of its own.
  b->m_image = go->GetComponent<engine::Image>();
  go->SetActive(true);
  EXPECT_EQ(b->m_image->m_material, nullptr);
}

TEST_F(ButtonScaleTest, RightAndMiddleButtonsNeitherScaleNorClick) {
  TBButtonScale* b = MakeButton("Play", {0, 0});
  // The recorder watches the same object to prove that the events arrive. Without it, zero clicks
  // could also mean that the input never reached the button.
  PointerRecorder rec;
  rec.Watch(b->gameObject());
  UseMouse();
  for (int button : {1, 2}) MouseClick(button, UIToScreen({0, 0}));
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(ScaleOf(b), (engine::Vec3{1, 1, 1}));
  // The listener on the same object hears both all the same.
  EXPECT_EQ(rec.Count("down"), 2);
  EXPECT_EQ(rec.Count("click"), 2);
  EXPECT_EQ(rec.clickButtons,
            (std::vector<engine::InputButton>{engine::InputButton::Right, engine::InputButton::Middle}));
  MouseClick(0, UIToScreen({0, 0}));
  EXPECT_EQ(clicks, 1);
  module->input().SetTouchSupported(std::nullopt);
}

TEST_F(ButtonScaleTest, HeldLongPressRaisesOncePerTickAndClicksOnce) {
  TBButtonScale* b = MakeButton("Hold", {0, 0}, true);
  engine::Input::InjectTouch(0, engine::TouchPhase::Began, UIToScreen({0, 0}));
  Frames(5);
  // One raise per frame, the frame of the press included. The release ends them at once and adds
  // the one ordinary click, so a long press does not replace the click.
  EXPECT_EQ(longPresses, 5);
  engine::Input::InjectTouch(0, engine::TouchPhase::Ended, UIToScreen({0, 0}));
  Frames(3);
  EXPECT_EQ(longPresses, 5);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(b->isDown());
}

TEST_F(ButtonScaleTest, LongPressChangesTakeEffectAtTheNextActivation) {
  TBButtonScale* b = MakeButton("Hold", {0, 0}, false);
  b->SetIsLongPress(true);
  engine::Input::InjectTouch(0, engine::TouchPhase::Began, UIToScreen({0, 0}));
  // The button was activated with the flag off, so it has no scheduler entry, and three held
  // frames raise nothing.
  Frames(3);
  EXPECT_EQ(longPresses, 0);
  engine::Input::InjectTouch(0, engine::TouchPhase::Ended, UIToScreen({0, 0}));
  Frames(2);

  // Going inactive and active again makes the button read the flag anew. The count was still 0, so
  // the 3 below come from the second hold alone.
  b->gameObject()->SetActive(false);
  b->gameObject()->SetActive(true);
  engine::Input::InjectTouch(0, engine::TouchPhase::Began, UIToScreen({0, 0}));
  Frames(3);
  EXPECT_EQ(longPresses, 3);
  engine::Input::InjectTouch(0, engine::TouchPhase::Ended, UIToScreen({0, 0}));
  Frames(2);
}

TEST_F(ButtonScaleTest, DeactivationAlwaysRemovesItsSchedulerEntry) {
  TBButtonScale* b = MakeButton("Hold", {0, 0}, true);
  // A handler bound afresh to the same method and object equals the one the button registered,
  // which is how Find can look it up. The assertion proves the entry exists, so that its absence
  // later means something.
  const auto handler = Tamber::TBLoopHandler::Bind<&TBButtonScale::onLoop>(b);
  ASSERT_NE(Tamber::TBSchedule::SP()->Find(handler, b), nullptr);
  // The flag turned off while active must not leave the entry behind.
  b->SetIsLongPress(false);
  b->gameObject()->SetActive(false);
  // The entry is looked for only after a frame, once the scheduler has had a tick to settle the
  // removal.
  Frames(1);
  EXPECT_EQ(Tamber::TBSchedule::SP()->Find(handler, b), nullptr);
  engine::World::Get().Destroy(b->gameObject());
  Frames(2);  // a left-over entry would now call a destroyed button
}

TEST_F(ButtonScaleTest, ANonInteractableButtonIgnoresInputAndDrawsGrey) {
  TBButtonScale* b = MakeButton("Locked", {0, 0});
  // Stands 300 units away, out of reach of the taps, and shows that grey stays with the button it
  // was set on.
  TBButtonScale* other = MakeButton("Other", {0, 300});
  b->SetInteractable(false);
  EXPECT_TRUE(Grey(b));
  EXPECT_FALSE(Grey(other));
  Tap(UIToScreen({0, 0}));
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(ScaleOf(b), (engine::Vec3{1, 1, 1}));

  b->SetInteractable(true);
  EXPECT_FALSE(Grey(b));
  Tap(UIToScreen({0, 0}));
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonScaleTest, SettingTheSameInteractableLeavesTheKeywordAlone) {
  TBButtonScale* b = MakeButton("Play", {0, 0});
  // The keyword is put out of step with the flag by hand. If the setter did its work for an
  // unchanged value too, it would bring the two back in line; the wrong grey that stays shows that
  // it returns early. The second half does the same the other way round.
  b->m_image->m_material->EnableKeyword(engine::Graphic::kGreyKeyword);
  b->SetInteractable(true);
  EXPECT_TRUE(Grey(b));
  b->SetInteractable(false);
  b->m_image->m_material->DisableKeyword(engine::Graphic::kGreyKeyword);
  b->SetInteractable(false);
  EXPECT_FALSE(Grey(b));
}

TEST_F(ButtonScaleTest, WithoutAnImageTheFlagStillBlocksInput) {
  engine::GameObject* go = engine::GameObject::CreateUI("Bare");
  // With false the object keeps its local values under the canvas instead of its world placement.
  go->transform()->SetParent(Tamber::TBDirector::SP()->TBUICanvas()->transform(), false);
  auto* b = go->AddComponent<TBButtonScale>();
  b->onClick.AddListener([this] { ++clicks; });
  EXPECT_FALSE(b->m_image);
  b->SetInteractable(false);
  engine::PointerEventData data;
  // The handlers are called directly, as there is no image here for a pointer to hit. Default
  // event data counts as the primary button, which the last click shows.
  b->OnPointerDown(data);
  b->OnPointerClick(data);
  EXPECT_FALSE(b->isDown());
  EXPECT_EQ(ScaleOf(b), (engine::Vec3{1, 1, 1}));
  EXPECT_EQ(clicks, 0);
  b->SetInteractable(true);
  b->OnPointerClick(data);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace pointertest
