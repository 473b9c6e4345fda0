// Tween actions (position, scale, alpha with eases) and the actions on UI
// graphics and texts.

#include "FsmTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

class FsmTweenActionsTest : public fsmtest::FsmTest {
 protected:
  engine::Fsm* Box() { return FsmOn("Box"); }
  // `components` is pasted directly in front of the Fsm entry and must end with a comma when it
  // isn't empty. Unlike Run in the stock action tests, no frame is run here, so the frame counts
  // in these tests are totals and the first frame also starts the machine.
  void RunOnBox(const std::string& actions, const std::string& components = "") {
    ASSERT_TRUE(Load(R"({ "objects": [ { "name": "Box", "components": [ )" + components +
                     R"( { "type": "Fsm", "events": ["DONE", "STOP"], "states": [
        { "name": "S", "actions": [ )" +
                     actions + R"( ],
          "transitions": { "DONE": "Done", "STOP": "Stopped" } },
        { "name": "Done" }, { "name": "Stopped" } ] } ] } ] })")
                    .ok());
  }
};

TEST_F(FsmTweenActionsTest, TweenPositionFollowsItsEaseAndFinishesAtTheEnd) {
  RunOnBox(R"({ "type": "TweenPosition", "to": [2, 0, 0], "duration": 0.5, "ease": "OutQuad",
               "finishEvent": "DONE" })");
  engine::Transform* t = Box()->transform();
  Frames(15);  // half the duration
  // OutQuad is 0.75 at half time, so x should be near 1.5. One frame is 1/30 of the duration and
  // moves x by about 0.067 here, so the tolerance of 0.08 allows an offset of one frame.
  EXPECT_NEAR(t->localPosition().x, 2 * engine::EaseValue(engine::Ease::OutQuad, 0.5f), 0.08f);
  EXPECT_EQ(Box()->activeStateName(), "S");
  // 32 frames in total, about 0.53 s, just past the duration. The end value must then be exact,
  // not merely near.
  Frames(17);
  EXPECT_EQ(Box()->activeStateName(), "Done");
  EXPECT_FLOAT_EQ(t->localPosition().x, 2.0f);
}

TEST_F(FsmTweenActionsTest, LeavingTheStateStopsTheTweenWhereItIs) {
  RunOnBox(R"({ "type": "TweenPosition", "to": [2, 0, 0], "duration": 0.5 })");
  engine::Transform* t = Box()->transform();
  Frames(10);
  Box()->SendEvent("STOP");
  const float x = t->localPosition().x;
  // Shows that the tween had really moved before it was stopped. The 40 frames below last longer
  // than the whole tween, so one still running would reach 2.
  EXPECT_GT(x, 0.2f);
  Frames(40);
  EXPECT_FLOAT_EQ(t->localPosition().x, x);
}

TEST_F(FsmTweenActionsTest, TweenScaleWaitsForItsDelay) {
  RunOnBox(
      R"({ "type": "TweenScale", "to": [2, 3, 1], "duration": 0.25, "delay": 0.5, "finishEvent": "DONE" })");
  engine::Transform* t = Box()->transform();
  // 25 frames are about 0.42 s, inside the delay of 0.5 s. With the next 30 the total is about
  // 0.92 s, past delay and duration together (0.75 s).
  Frames(25);
  EXPECT_EQ(t->localScale(), (engine::Vec3{1, 1, 1}));
  Frames(30);
  EXPECT_EQ(t->localScale(), (engine::Vec3{2, 3, 1}));
  EXPECT_EQ(Box()->activeStateName(), "Done");
}

TEST_F(FsmTweenActionsTest, TweenAlphaOfASpriteRendererAndGameTimeAtScaleZero) {
  engine::Time::SetTimeScale(0);
  RunOnBox(R"({ "type": "TweenAlpha", "to": 0, "duration": 0.1, "finishEvent": "DONE" })",
           R"({ "type": "SpriteRenderer", "color": "#FFFFFF" },)");
  auto* r = engine::World::Get().Find("Box")->GetComponent<engine::SpriteRenderer>();
  // About 0.33 s of frames, three times the duration, yet the alpha stays at 1 because game time
  // stands still. After the scale returns to 1, eight frames (about 0.13 s) are enough to finish.
  Frames(20);
  EXPECT_FLOAT_EQ(r->color().a, 1.0f);
  engine::Time::SetTimeScale(1);
  Frames(8);
  EXPECT_FLOAT_EQ(r->color().a, 0.0f);
  EXPECT_EQ(Box()->activeStateName(), "Done");
}

TEST_F(FsmTweenActionsTest, RealTimeTweenRunsAtTimeScaleZero) {
  // Same scale as in the test above, but realTime lets the tween reach its end within eight
  // frames.
  engine::Time::SetTimeScale(0);
  RunOnBox(
      R"({ "type": "TweenScale", "to": [0.5, 0.5, 1], "duration": 0.1, "realTime": true, "finishEvent": "DONE" })");
  Frames(8);
  EXPECT_EQ(Box()->activeStateName(), "Done");
}

TEST_F(FsmTweenActionsTest, TweenOfAMissingTargetFinishesAtOnce) {
  RunOnBox(R"({ "type": "TweenAlpha", "to": 0, "finishEvent": "DONE" })");  // nothing draws Box
  // With nothing to fade, the tween must still send its finishEvent, so that a machine waiting for
  // it moves on.
  Frames(1);
  EXPECT_EQ(Box()->activeStateName(), "Done");
}

TEST_F(FsmTweenActionsTest, UnknownEaseIsALoadError) {
  engine::Status s = LoadMachine(R"({ "type": "Fsm", "states": [ { "name": "S", "actions": [
      { "type": "TweenScale", "ease": "Wobbly" } ] } ] })");
  // The ease name is checked while loading, before a frame has run, and the message leads to the
  // exact field.
  ASSERT_FALSE(s.ok());
  EXPECT_THAT(s.message(), ::testing::HasSubstr("Fsm.states[S].actions[0:TweenScale].ease"));
}

class FsmUiActionsTest : public fsmtest::FsmTest {};

TEST_F(FsmUiActionsTest, TextColourSpriteAndAlphaOfUiGraphics) {
  ASSERT_TRUE(Load(R"({ "objects": [
    { "id": "label", "name": "Label", "rect": {}, "components": [ { "type": "Text", "text": "locked" } ] },
    { "id": "icon", "name": "Icon", "rect": {}, "components": [ { "type": "Image" } ] },
    { "name": "Box", "components": [ { "type": "Fsm", "states": [ { "name": "S", "actions": [
      { "type": "SetUIText", "gameObject": { "ref": "label" }, "text": "open" },
      { "type": "SetColor", "gameObject": { "ref": "label" }, "color": "#00FF00" },
      { "type": "SetSprite", "gameObject": { "ref": "icon" }, "sprite": "Sprites/Demo/key" },
      { "type": "TweenAlpha", "gameObject": { "ref": "icon" }, "to": 0.25, "duration": 0.1 } ] } ] } ] } ] })")
                  .ok());
  auto* text = engine::World::Get().Find("Label")->GetComponent<engine::Text>();
  auto* image = engine::World::Get().Find("Icon")->GetComponent<engine::Image>();
  // About 0.17 s, longer than the 0.1 s tween, so the icon's alpha has settled on its end value
  // and can be compared without a tolerance. The three other actions need only the first frame.
  Frames(10);
  EXPECT_EQ(text->text(), "open");
  EXPECT_EQ(text->color(), (engine::Color{0, 1, 0, 1}));
  // An ASSERT, because the next line dereferences the sprite.
  ASSERT_NE(image->sprite(), nullptr);
  EXPECT_EQ(image->sprite()->path(), "Sprites/Demo/key");
  EXPECT_FLOAT_EQ(image->color().a, 0.25f);
}

}  // namespace
