// The input module through injected touches: the ban switch, fresh records
// for every tap, touch devices ignoring the mouse, and the live record of a
// finger.

#include <gtest/gtest.h>

#include "PointerRecorder.h"
#include "PointerTest.h"
#include "framework/utils/TBUtility.h"
#include "widgets/input/TBInputModule.h"

namespace pointertest {
namespace {

using Strings = std::vector<std::string>;

// Fixture with one UI target and one scene target, both reporting to the same recorder, so the
// order of events across the two can be compared.
class InputModuleTest : public PointerTest {
 protected:
  void SetUp() override {
    PointerTest::SetUp();
    // The two targets must not overlap on screen. The button covers 100 x 50 pixels around (160,
    // 284), while the sprite's centre lies 3 * 50 = 150 pixels lower, at y = 134.
    button = UIBox("Button", {0, 0}, {200, 100});
    sprite = SceneBox("Sprite", {0, -3, 0});
    rec.Watch(button);
    rec.Watch(sprite);
    Frames(1);
  }
  engine::Vec2 buttonAt() const { return UIToScreen({0, 0}); }
  engine::Vec2 spriteAt() const { return WorldToScreen({0, -3, 0}); }

  engine::GameObject* button = nullptr;
  engine::GameObject* sprite = nullptr;
  PointerRecorder rec;
};

TEST_F(InputModuleTest, TapsReachUIAndSceneObjects) {
  Tap(buttonAt());
  Tap(spriteAt());
  EXPECT_EQ(rec.events, (Strings{"down:Button", "up:Button", "click:Button", "down:Sprite", "up:Sprite",
                                 "click:Sprite"}));
}

TEST_F(InputModuleTest, BanStopsEveryPointerEventUntilLifted) {
  // The ban is tried on both targets because UI and scene objects are hit in different ways, yet
  // one switch has to silence both.
  module->SetBan(true);
  Tap(buttonAt());
  Tap(spriteAt());
  EXPECT_TRUE(rec.events.empty());

  module->SetBan(false);
  Tap(buttonAt());
  EXPECT_EQ(rec.events, (Strings{"down:Button", "up:Button", "click:Button"}));
}

TEST_F(InputModuleTest, BanLeavesTheRecordsOfAHeldFingerAsTheyAre) {
  engine::Input::InjectTouch(0, engine::TouchPhase::Began, buttonAt());
  Frames(1);
  // The address is kept to show later that the very same record survives the ban, not merely that
  // some record exists for finger 0.
  engine::PointerEventData* held = module->GetCurPointerData(0);
  ASSERT_NE(held, nullptr);
  module->SetBan(true);
  engine::Input::InjectTouch(0, engine::TouchPhase::Ended, buttonAt());
  Frames(3);
  // No up, no click, and the record was not discarded although no finger is down.
  EXPECT_EQ(rec.events, (Strings{"down:Button"}));
  EXPECT_EQ(module->GetCurPointerData(0), held);
  // Once the ban is lifted, a single frame without a finger is enough to drop the leftover record.
  module->SetBan(false);
  Frames(1);
  EXPECT_EQ(module->GetCurPointerData(0), nullptr);
}

TEST_F(InputModuleTest, QuickTapsEachStartFromAFreshRecord) {
  // Two taps 0.1 s apart on the same button, one frame without a finger between.
  engine::Input::InjectTouch(0, engine::TouchPhase::Began, buttonAt());
  Frames(1);
  engine::Input::InjectTouch(0, engine::TouchPhase::Ended, buttonAt());
  // Two frames are needed: the first handles the release, the second runs without a finger and
  // lets the record go. The next press therefore starts a new one.
  Frames(2);
  engine::Input::InjectTouch(0, engine::TouchPhase::Began, buttonAt());
  Frames(1);
  engine::Input::InjectTouch(0, engine::TouchPhase::Ended, buttonAt());
  Frames(2);
  EXPECT_EQ(rec.Count("click"), 2);
  // A record carried over between taps could count the second click as 2. Fresh records give 1
  // both times.
  EXPECT_EQ(rec.clickCounts, (std::vector<int>{1, 1}));
}

TEST_F(InputModuleTest, TheRecordOfAFingerLivesWhileItIsDown) {
  EXPECT_EQ(module->GetCurPointerData(0), nullptr);
  engine::Input::InjectTouch(0, engine::TouchPhase::Began, spriteAt());
  Frames(2);
  engine::PointerEventData* live = module->GetCurPointerData(0);
  ASSERT_NE(live, nullptr);
  EXPECT_EQ(live->pointerCurrentRaycast.gameObject.Get(), sprite);
  EXPECT_EQ(module->GetCurPointerData(1), nullptr);

  // The finger slides from the sprite to the button without lifting. The record is fetched again
  // after the frame, and its current raycast must name the object now under the finger, not the
  // one first pressed.
  engine::Input::InjectTouch(0, engine::TouchPhase::Moved, buttonAt());
  Frames(1);
  EXPECT_EQ(module->GetCurPointerData(0)->pointerCurrentRaycast.gameObject.Get(), button);
  engine::Input::InjectTouch(0, engine::TouchPhase::Ended, buttonAt());
  Frames(2);
  EXPECT_EQ(module->GetCurPointerData(0), nullptr);
}

TEST_F(InputModuleTest, AReleasedFingerLosesItsRecordWhileAnotherIsHeld) {
  engine::Input::InjectTouch(0, engine::TouchPhase::Began, spriteAt());
  engine::Input::InjectTouch(1, engine::TouchPhase::Began, buttonAt());
  Frames(1);
  // The record of a released finger outlasts the release by one frame. After the frame that
  // handles the end it can still be queried, and the following frame removes it, even though
  // finger 1 is still down.
  engine::Input::InjectTouch(0, engine::TouchPhase::Ended, spriteAt());
  Frames(1);
  EXPECT_NE(module->GetCurPointerData(0), nullptr);  // released this frame
  Frames(1);
  EXPECT_EQ(module->GetCurPointerData(0), nullptr);
  ASSERT_NE(module->GetCurPointerData(1), nullptr);
  EXPECT_EQ(module->GetCurPointerData(1)->pointerCurrentRaycast.gameObject.Get(), button);
  engine::Input::InjectTouch(1, engine::TouchPhase::Ended, buttonAt());
  Frames(2);
  EXPECT_EQ(module->pointerDataCount(), 0u);
}

// The query the director's start-up installs: true over a UI graphic only.
TEST_F(InputModuleTest, PointerOverUIIsTrueOverUIGraphicsOnly) {
  using Tamber::TBUtility;
  // The sprite row matters most: the finger does hit an object there, but not a UI graphic. The
  // last point maps to pixel (160, 484), clear of both targets.
  const struct {
    const char* name;
    engine::Vec2 at;
    bool overUI;
  } cases[] = {{"button", buttonAt(), true},
               {"scene sprite", spriteAt(), false},
               {"nothing", UIToScreen({0, 400}), false}};
  for (const auto& c : cases) {
    engine::Input::InjectTouch(0, engine::TouchPhase::Began, c.at);
    Frames(1);
    EXPECT_EQ(TBUtility::IsPointerOverUI(0), c.overUI) << c.name;
    EXPECT_FALSE(TBUtility::IsPointerOverUI(1)) << c.name;  // no such finger
    engine::Input::InjectTouch(0, engine::TouchPhase::Ended, c.at);
    // After the release and one empty frame finger 0 has no record, so the answer must be false
    // even at the button's position.
    Frames(2);
    EXPECT_FALSE(TBUtility::IsPointerOverUI(0)) << c.name;
  }
}

TEST_F(InputModuleTest, ATouchDeviceIgnoresTheMouse) {
  // The rest of the test means something only if the module believes it runs on a touch device, so
  // this is checked first.
  ASSERT_TRUE(module->input().touchSupported());
  // The right button is never presented as a touch.
  engine::Input::InjectMouseButton(1, true, buttonAt());
  Frames(1);
  engine::Input::InjectMouseButton(1, false, buttonAt());
  Frames(2);
  EXPECT_TRUE(rec.events.empty());
  EXPECT_EQ(module->pointerDataCount(), 0u);
}

TEST_F(InputModuleTest, WithoutTouchTheMouseButtonsArePointers) {
  // Both switches are needed: the first stops mouse input from being presented as touches, the
  // second makes the module take its path for devices without touch.
  engine::Input::SetMouseAsTouch(false);
  module->input().SetTouchSupported(false);
  engine::Input::InjectMouseMove(buttonAt());
  engine::Input::InjectMouseButton(0, true, buttonAt());
  Frames(1);
  engine::Input::InjectMouseButton(0, false, buttonAt());
  Frames(1);
  EXPECT_EQ(rec.events, (Strings{"down:Button", "up:Button", "click:Button"}));
  // The focused object is still the button although the mouse button has already been released.
  EXPECT_EQ(module->GetCurrentFocusedObject(), button);
  module->input().SetTouchSupported(std::nullopt);
}

}  // namespace
}  // namespace pointertest
