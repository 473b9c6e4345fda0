// The game's scene components in a running scene: swiping a sprite away,
// the sprite button, the delayed machine event, the underline, the
// scrolling texture, the self-hiding object and the blur controller.

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/ZoomBlur.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "framework/audio/TBAudioManager.h"
#include "framework/audio/TBBaseAudio.h"
#include "lockwise/fsm/LWSceneTest.h"
#include "lockwise/shared/KRInstance.h"
#include "lockwise/shared/LaunchSteps.h"
#include "screens/components/BlurCtrl.h"
#include "screens/components/ShceduleTime.h"
#include "screens/components/TBSpriteRendererOffsetUV.h"
#include "screens/components/TextUnderLine.h"
#include "screens/components/VelButtonScale.h"
#include "screens/components/VelMoveSprite.h"

namespace lwtest {
namespace {

using engine::Input;
using engine::TouchPhase;
using lockwise::VelMoveSprite;

// Shared helpers for the component tests: they read a position, play a one-finger drag and build
// the card to swipe. Other tests here load their own small scenes from JSON.
class SceneComponentsTest : public LWSceneTest {
 protected:
  float X(const std::string& name) const { return Find(name)->transform()->position().x; }

  // Finger 0 down on `from`, then moved by `dx` world units per frame for
  // `steps` frames (held where it is), then lifted.
  void Drag(engine::Vec3 from, float dx, int steps) {
    // Each touch phase gets a frame of its own, so the components see the press, every move and
    // the release one after another.
    Input::InjectTouch(0, TouchPhase::Began, ScreenOf(from));
    Frames(1);
    for (int i = 1; i <= steps; ++i) {
      // Each position is worked out from the start, so a drag from x = -2 with dx = 1 visits -1, 0
      // and 1.
      Input::InjectTouch(0, TouchPhase::Moved, ScreenOf({from.x + dx * float(i), from.y, 0}));
      Frames(1);
    }
    Input::InjectTouch(0, TouchPhase::Ended, ScreenOf({from.x + dx * float(steps), from.y, 0}));
    Frames(1);
  }

  // A sprite to swipe at (-2, 0) whose machine has the states named.
  void Card() {
    // The reference "card" is the object's own id, so the sprite drives the machine beside it. The
    // states have no transitions between them, so a change of state has to come from
    // VelMoveSprite: the first name in "State" is expected on release, the second once the flight
    // is over.
    ASSERT_TRUE(Load(R"({"objects": [{"id": "card", "name": "Card", "position": [-2, 0], "components": [
        {"type": "BoxCollider2D", "size": [1, 1]},
        {"type": "VelMoveSprite", "FsmComponent": {"ref": "card", "component": "Fsm"},
         "State": ["Leaving", "Gone"]},
        {"type": "Fsm", "states": [{"name": "Idle"}, {"name": "Leaving"}, {"name": "Gone"}]}]}]})")
                    .ok());
    Frames(1);
  }
};

TEST_F(SceneComponentsTest, SwipedSpriteFollowsRightwardsAndGoesBackOrFliesOut) {
  struct Case {
    const char* name;
    float dx;
    int steps;
    float whileHeld;  // x before the release
    float atEnd;      // x once everything has settled
    const char* stateAfterRelease;
    const char* stateAtEnd;
  };
  // The card starts at x = -2. Four steps of 0.5 make 2 units, so it is held at 0 and goes back.
  // Six make 3 units, past the 2.5 limit, so it is held at 1 and leaves. Twelve make 6 units, but
  // it is held at 1.5, which is 3.5 units along: the step that reaches 4 is no longer followed.
  const Case cases[] = {
      {"a drag to the left does not move it", -0.5f, 4, -2, -2, "Idle", "Idle"},
      {"two units to the right go back", 0.5f, 4, 0, -2, "Idle", "Idle"},
      {"past 2.5 units it flies out", 0.5f, 6, 1, VelMoveSprite::kAwayX, "Leaving", "Gone"},
      {"it never follows beyond 4 units", 0.5f, 12, 1.5f, VelMoveSprite::kAwayX, "Leaving", "Gone"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Card();
    const engine::Vec3 start = Find("Card")->transform()->position();
    // The swipe is written out here and not left to Drag, because the position has to be read
    // between the last move and the release.
    Input::InjectTouch(0, TouchPhase::Began, ScreenOf(start));
    Frames(1);
    for (int i = 1; i <= c.steps; ++i) {
      Input::InjectTouch(0, TouchPhase::Moved, ScreenOf({start.x + c.dx * float(i), 0, 0}));
      Frames(1);
    }
    EXPECT_NEAR(X("Card"), c.whileHeld, 1e-3f);
    Input::InjectTouch(0, TouchPhase::Ended, ScreenOf({start.x + c.dx * float(c.steps), 0, 0}));
    Frames(1);
    EXPECT_EQ(StateOf("Card"), c.stateAfterRelease);
    // Waits just past the time to go back; only the cases that end at -2 are checked at this
    // point, as the others may still be flying.
    Seconds(VelMoveSprite::kBackSeconds + 0.05f);
    if (c.atEnd == -2) {
      EXPECT_NEAR(X("Card"), -2, 1e-3f) << "back in 0.1 s";
    }
    // Longer than the slowest flight of 2 seconds, so every case has settled.
    Seconds(2.1f);
    EXPECT_NEAR(X("Card"), c.atEnd, 1e-3f);
    EXPECT_EQ(StateOf("Card"), c.stateAtEnd);
    // Each case builds a new "Card", so the old one has to go first, or Find could return the
    // wrong object. The extra frame lets the removal finish.
    engine::World::Get().Destroy(Find("Card"));
    Frames(1);
  }
}

TEST_F(SceneComponentsTest, FlyOutTakesTwoSecondsAfterASlowSwipeAndATenthAfterAFastOne) {
  // The first two calls give the longest and shortest times the test's name speaks of; the third
  // falls between them.
  EXPECT_FLOAT_EQ(VelMoveSprite::FlyOutSeconds(1, 0.01f), 2);
  EXPECT_FLOAT_EQ(VelMoveSprite::FlyOutSeconds(1, 5), 0.1f);
  EXPECT_FLOAT_EQ(VelMoveSprite::FlyOutSeconds(0.7f, 0.5f), 0.4f);
  // Through a swipe: a fast last step leaves in well under a second.
  Card();
  // Three steps of 1 unit make 3, past the 2.5 limit, so the card leaves, and its last step of 1
  // unit sets a quick flight.
  Drag({-2, 0, 0}, 1, 3);
  EXPECT_EQ(StateOf("Card"), "Leaving");
  Seconds(VelMoveSprite::FlyOutSeconds(1, 1) + 0.05f);
  EXPECT_EQ(StateOf("Card"), "Gone");
}

TEST_F(SceneComponentsTest, SpriteButtonScalesPlaysAndClicksOnlyWhileInteractable) {
  for (bool interactable : {true, false}) {
    SCOPED_TRACE(interactable);
    ASSERT_TRUE(
        LoadObject("Btn",
                   std::string(R"({"type": "SpriteRenderer"}, {"type": "BoxCollider2D", "size": [1, 1]},
        {"type": "VelButtonScale", "BtnAudio": "Audio/click", "m_Interactable": )") +
                       (interactable ? "true" : "false") + "}")
            .ok());
    Frames(1);
    auto* btn = Find("Btn")->GetComponent<lockwise::VelButtonScale>();
    int clicks = 0;
    btn->onClick.AddListener([&] { ++clicks; });
    const engine::Material* m = Find("Btn")->GetComponent<engine::SpriteRenderer>()->material().get();
    ASSERT_NE(m, nullptr);
    // The grey keyword has to be on exactly when the button is not interactable.
    EXPECT_EQ(m->IsKeywordEnabled(engine::Graphic::kGreyKeyword), !interactable) << "grey look";

    Input::InjectTouch(0, TouchPhase::Began, ScreenOf({0, 0, 0}));
    Frames(1);
    // While the finger is down an interactable button grows to 1.1; a disabled one stays at 1.
    // Both are back at 1 after the release.
    EXPECT_FLOAT_EQ(Find("Btn")->transform()->localScale().x, interactable ? 1.1f : 1);
    Input::InjectTouch(0, TouchPhase::Ended, ScreenOf({0, 0, 0}));
    Frames(1);
    EXPECT_FLOAT_EQ(Find("Btn")->transform()->localScale().x, 1);
    EXPECT_EQ(clicks, interactable ? 1 : 0);
    // The head may be null when no sound was started, so it is tested before its name is read. For
    // the disabled button the whole expression must come out false.
    const Tamber::TBBaseAudio* sound = Tamber::TBAudioManager::SP()->head();
    EXPECT_EQ(sound != nullptr && sound->Name() == "click", interactable) << "the click sound";
    engine::World::Get().Destroy(Find("Btn"));
    // Stops the click, so that the second pass does not find the sound of the first one at the
    // head of the list.
    Tamber::TBAudioManager::SP()->StopAllSound();
    Frames(2);
  }
}

TEST_F(SceneComponentsTest, LongPressRaisesEveryFrameWhileHeldAndLoopsItsSound) {
  ASSERT_TRUE(LoadObject("Btn", R"({"type": "SpriteRenderer"}, {"type": "BoxCollider2D", "size": [1, 1]},
      {"type": "VelButtonScale", "m_isLongPress": true, "LongAudio": "Audio/click"})")
                  .ok());
  Frames(1);
  int longPresses = 0;
  Find("Btn")->GetComponent<lockwise::VelButtonScale>()->onLongPress.AddListener([&] { ++longPresses; });
  Input::InjectTouch(0, TouchPhase::Began, ScreenOf({0, 0, 0}));
  Frames(1);
  // Counting starts after the frame of the press, so the five frames that follow must add exactly
  // five, whatever the press itself raised.
  const int afterPress = longPresses;
  Frames(5);
  EXPECT_EQ(longPresses - afterPress, 5);
  EXPECT_NE(Tamber::TBAudioManager::SP()->FindLooping("click"), nullptr);
  Input::InjectTouch(0, TouchPhase::Ended, ScreenOf({0, 0, 0}));
  Frames(2);
  // The count is taken two frames after the lift; from then on it must not grow.
  const int afterRelease = longPresses;
  Frames(3);
  EXPECT_EQ(longPresses, afterRelease);
  EXPECT_EQ(Tamber::TBAudioManager::SP()->FindLooping("click"), nullptr);

  // Switched off while held, it stops its sound as well.
  Input::InjectTouch(0, TouchPhase::Began, ScreenOf({0, 0, 0}));
  Frames(1);
  ASSERT_NE(Tamber::TBAudioManager::SP()->FindLooping("click"), nullptr);
  // The finger is still down here, so the button gets no release that could end the loop: being
  // switched off has to do it.
  Find("Btn")->SetActive(false);
  Frames(2);
  EXPECT_EQ(Tamber::TBAudioManager::SP()->FindLooping("click"), nullptr);
  // Lifts the finger again, so the test does not end with a touch held down.
  Input::InjectTouch(0, TouchPhase::Ended, ScreenOf({0, 0, 0}));
  Frames(1);
}

class ShceduleTimeTest : public LWSceneTest {
 protected:
  // Builds a machine with a timer beside it. `delay` is a piece of JSON appended to the timer's
  // fields, such as `, "delay": 2`, or empty to keep the default. A second RING would move the
  // machine on from "Rung" to "Twice", so resting in "Rung" proves that the event came exactly
  // once. The load is checked with EXPECT because ASSERT cannot be used in a function that returns
  // a value.
  lockwise::ShceduleTime* Timer(const std::string& delay) {
    EXPECT_TRUE(LoadObject("Clock", R"({"type": "Fsm", "events": ["RING"], "states": [
        {"name": "Idle", "transitions": {"RING": "Rung"}},
        {"name": "Rung", "transitions": {"RING": "Twice"}}, {"name": "Twice"}]},
        {"type": "ShceduleTime", "eventName": "RING")" +
                                        delay + "}")
                    .ok());
    Frames(1);
    return Find("Clock")->GetComponent<lockwise::ShceduleTime>();
  }
};

TEST_F(ShceduleTimeTest, SendsItsEventOnceTwentySecondsAfterStarting) {
  lockwise::ShceduleTime* timer = Timer("");
  // With no "delay" in the JSON the component keeps its default of 20 seconds. The checks at 19.9
  // and 20.1 seconds enclose that moment.
  EXPECT_FLOAT_EQ(timer->delay, 20);
  timer->StartShcedule();
  Seconds(19.9f);
  EXPECT_EQ(StateOf("Clock"), "Idle");
  Seconds(0.2f);
  EXPECT_EQ(StateOf("Clock"), "Rung");
  Seconds(25);
  EXPECT_EQ(StateOf("Clock"), "Rung") << "once only";
}

TEST_F(ShceduleTimeTest, APausedTimerWaitsAndAResumedOneGoesOn) {
  lockwise::ShceduleTime* timer = Timer(R"(, "delay": 2)");
  timer->StartShcedule();
  Seconds(1);
  timer->PauseShcedule();
  Seconds(5);
  EXPECT_EQ(StateOf("Clock"), "Idle");
  timer->ResumeShcedule();
  // The five paused seconds do not count: 1 + 0.9 = 1.9 is still short of the delay of 2, and
  // another 0.2 makes 2.1.
  Seconds(0.9f);
  EXPECT_EQ(StateOf("Clock"), "Idle");
  Seconds(0.2f);
  EXPECT_EQ(StateOf("Clock"), "Rung");
}

TEST_F(ShceduleTimeTest, ADestroyedComponentTakesItsTimerWithIt) {
  Timer(R"(, "delay": 1)")->StartShcedule();
  // Only the component is destroyed, and at once; the object and its machine stay, so the state
  // can still be read to show that no event arrived.
  engine::World::Get().DestroyImmediate(Find("Clock")->GetComponent<lockwise::ShceduleTime>());
  Seconds(2);  // would call the destroyed component
  EXPECT_EQ(StateOf("Clock"), "Idle");
}

TEST_F(SceneComponentsTest, UnderlineHoldsAsManyUnderscoresAsTheTextIsWide) {
  struct Case {
    const char* text;
    size_t underscores;
  };
  // A text of five underscores is exactly five underscores wide, so five must come back. The
  // single dot shows that even a very short text gets one.
  const Case cases[] = {{"_____", 5}, {".", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ASSERT_TRUE(Load(std::string(R"({"objects": [{"name": "Link", "rect": {"sizeDelta": [300, 40]},
        "components": [{"type": "Text", "text": ")") +
                     c.text + R"(", "fontSize": 24}, {"type": "TextUnderLine"}]}]})")
                    .ok());
    Frames(1);
    engine::GameObject* link = Find("Link");
    const engine::Text* line = link->GetComponent<lockwise::TextUnderLine>()->underline();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(), std::string(c.underscores, '_'));
    EXPECT_FALSE(line->raycastTarget());
    EXPECT_EQ(line->transform()->parent(), link->transform());
    EXPECT_EQ(line->transform()->localPosition(), engine::Vec3(0, 0, 0));
    // If the underline carried a TextUnderLine of its own, it would want an underline in turn. The
    // single child counted below belongs to the same rule.
    EXPECT_EQ(line->gameObject()->GetComponent<lockwise::TextUnderLine>(), nullptr) << "not copied again";
    EXPECT_EQ(link->transform()->childCount(), 1u);
    engine::World::Get().Destroy(link);
    Frames(1);
  }
}

TEST_F(SceneComponentsTest, ScrollingOffsetWrapsPastOneButNotBelowZero) {
  struct Case {
    float speed, dt;
    int steps;
    float expected;
  };
  const Case cases[] = {
      {0.3f, 1, 3, 0.9f},   // below 1
      {0.3f, 1, 4, 0.2f},   // 1.2 comes back by 1
      {0.5f, 1, 2, 1},      // exactly 1 stays
      {-0.4f, 1, 3, -1.2f}  // a negative offset is not wrapped
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speed * float(c.steps));
    // Used without an object or a renderer: Advance is called by hand, so the time steps are exact
    // and do not depend on the frame rate.
    lockwise::TBSpriteRendererOffsetUV uv;
    uv.SetSpeedX(c.speed);
    uv.SetSpeedY(c.speed);
    for (int i = 0; i < c.steps; ++i) uv.Advance(c.dt);
    EXPECT_NEAR(uv.m_UVOffset.x, c.expected, 1e-5f);
    EXPECT_NEAR(uv.m_UVOffset.y, c.expected, 1e-5f);
  }
}

TEST_F(SceneComponentsTest, ScrollingSpriteGetsAMaterialOfItsOwnThatMovesEachFrame) {
  ASSERT_TRUE(Load(R"({"objects": [
      {"name": "A", "components": [{"type": "SpriteRenderer", "material": "Sprites/Default"},
                                   {"type": "TBSpriteRendererOffsetUV", "m_SpeedX": 0.6}]},
      {"name": "B", "components": [{"type": "SpriteRenderer", "material": "Sprites/Default"}]}]})")
                  .ok());
  // Thirty frames are half a second, so A should have moved by 0.6 x 0.5 = 0.3. One frame adds
  // 0.01, which makes the tolerance of 0.02 below worth two frames.
  Frames(30);
  const auto& a = Find("A")->GetComponent<engine::SpriteRenderer>()->material();
  const auto& b = Find("B")->GetComponent<engine::SpriteRenderer>()->material();
  // Both sprites name the same material. Unless A gets its own, scrolling A would move B as well.
  ASSERT_NE(a, b) << "the shared material stays still";
  EXPECT_NEAR(a->mainTextureOffset().x, 0.3f, 0.02f) << "0.6 per second for half a second";
  EXPECT_EQ(b->mainTextureOffset().x, 0);
}

TEST_F(SceneComponentsTest, HideObjectScriptHidesItsObjectWhenItStarts) {
  ASSERT_TRUE(LoadObject("Marker", R"({"type": "HideObjectScript"})").ok());
  Frames(1);
  // Relies on Find giving null for an object that has been hidden.
  EXPECT_EQ(Find("Marker"), nullptr);
}

TEST_F(SceneComponentsTest, BlurControllerSetsLevelAndCentreOfTheSharedMaterial) {
  // Has to run first: the material checked below is made by this launch step.
  lockwise::LaunchSteps::RunBlurInit();
  lockwise::BlurCtrl* blur = lockwise::BlurCtrl::SP();
  ASSERT_EQ(blur->material, engine::Material::Find("Unlit/ZedBlur")) << "the launch step made it";
  struct Case {
    engine::Vec2 world, uv;
  };
  // The rows fit u = (x + 4.8) / 9.6 and v = (y + 6.6) / 14.4, so the view is centred on y = 0.6,
  // not 0. For (2.4, 4.2) that gives 7.2 / 9.6 = 0.75 and 10.8 / 14.4 = 0.75.
  const Case cases[] = {{{0, 0.6f}, {0.5f, 0.5f}}, {{-4.8f, -6.6f}, {0, 0}}, {{2.4f, 4.2f}, {0.75f, 0.75f}}};
  for (const Case& c : cases) {
    blur->Point(c.world);
    EXPECT_FLOAT_EQ(blur->material->GetFloat(engine::ZoomBlur::kLevel), 3);
    // The centre is stored as a colour, with u in red and v in green.
    const engine::Color centre = blur->material->GetColor(engine::ZoomBlur::kCenter);
    EXPECT_NEAR(centre.r, c.uv.x, 1e-5f);
    EXPECT_NEAR(centre.g, c.uv.y, 1e-5f);
  }
  blur->ReturnDefualt();
  EXPECT_FLOAT_EQ(blur->material->GetFloat(engine::ZoomBlur::kLevel), 0);

  // The machine action blurs around its object and switches the blur off.
  ASSERT_TRUE(LoadObject("Lens", R"({"type": "Fsm", "events": ["OFF"], "states": [
      {"name": "On", "actions": [{"type": "VelBlur"}], "transitions": {"OFF": "Off"}},
      {"name": "Off", "actions": [{"type": "VelBlur", "On": false}]}]})",
                         R"("position": [2.4, 4.2])")
                  .ok());
  // The first state is entered in this frame and its action runs. The object stands at (2.4, 4.2),
  // the last point of the table above, so 0.75 is expected again.
  Frames(1);
  EXPECT_FLOAT_EQ(blur->material->GetFloat(engine::ZoomBlur::kLevel), 3);
  EXPECT_NEAR(blur->material->GetColor(engine::ZoomBlur::kCenter).g, 0.75f, 1e-5f);
  FsmOn("Lens")->SendEvent("OFF");
  // No frame runs between the event and this check: the transition and the new state's action must
  // be done by the time SendEvent returns.
  EXPECT_FLOAT_EQ(blur->material->GetFloat(engine::ZoomBlur::kLevel), 0);
}

}  // namespace
}  // namespace lwtest
