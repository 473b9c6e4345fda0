// The animator actions on a robot whose "Move" state slides it from x 0 to
// 10 in one second: play (enabling a frozen animator, from a time, every
// frame), freeze on a pose, freeze on the first frame.

#include <gtest/gtest.h>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "lockwise/fsm/LWSceneTest.h"

namespace lwtest {
namespace {

// The tests load a machine whose start state holds the action under test, give its object an
// animator with an idle and a moving state, then step frames and compare the object's x, the
// animator's state and the machine's state. Since "Move" covers 10 units in one second, x doubles
// as a clock: x 2.5 means normalized time 0.25. MakeRobot has to run first, because it sets the
// animator pointer that the other helpers and the tests use. A clip that fails to parse is
// reported as a test failure and comes back as null.
std::shared_ptr<engine::AnimationClip> Clip(const char* json, const char* path) {
  auto clip = engine::AnimationClip::Parse(json, std::string(path) + ".anim.json", path);
  EXPECT_TRUE(clip.ok()) << clip.message();
  return clip.ok() ? *clip : nullptr;
}

class LWAnimatorActionsTest : public LWSceneTest {
 protected:
  // The robot with `action` as the only action of its start state "Run",
  // which goes to "Done" when finished.
  void MakeRobot(const std::string& action) {
    // Loading does not start the machine; that happens on the first stepped frame. The animator
    // added below is therefore in place before the action runs, and a test can still disable or
    // pose it in between.
    ASSERT_TRUE(LoadObject("Robot", R"({"type": "Fsm", "states": [
      {"name": "Run", "actions": [)" + action +
                                        R"(], "transitions": {"FINISHED": "Done"}},
      {"name": "Done"}]})")
                    .ok());
    auto controller = std::make_shared<engine::AnimatorController>();
    engine::AnimatorLayer layer;
    layer.name = "Base";
    // "Idle" animates only y and keeps it at 0, so a change in x can come only from "Move".
    layer.states.push_back({"Idle",
                            Clip(R"({"loop": true, "curves": [{"property": "position.y",
        "keys": [[0, 0], [1, 0]]}]})",
                                 "Test/Idle"),
                            1, ""});
    layer.states.push_back({"Move",
                            Clip(R"({"curves": [{"property": "position.x",
        "keys": [[0, 0], [1, 10]]}]})",
                                 "Test/Move"),
                            1, ""});
    // Starting in "Idle" makes a later "Move" proof that the action switched the state.
    layer.defaultState = "Idle";
    controller->AddLayer(std::move(layer));
    animator = Find("Robot")->AddComponent<engine::Animator>();
    animator->SetController(controller);
  }
  float X() const { return Find("Robot")->transform()->localPosition().x; }
  std::string Current() const { return std::string(animator->GetCurrentState(0).name); }

  // Points at the component of the robot made last; it must not be used once that robot is
  // destroyed.
  engine::Animator* animator = nullptr;
};

TEST_F(LWAnimatorActionsTest, PlayEnablesAFrozenAnimatorAndPlaysFromTheStart) {
  MakeRobot(R"({"type": "LWAnimatorPlay", "stateName": "Move"})");
  // Disabled before the first frame, so the action finds the animator already frozen when the
  // state is entered.
  animator->SetEnabled(false);
  Frames(1);
  EXPECT_TRUE(animator->enabled());
  EXPECT_EQ(Current(), "Move");
  EXPECT_EQ(StateOf("Robot"), "Done");
  Seconds(0.5f);
  // The tolerance of 0.3 units equals 0.03 s of "Move", room for the frame in which playing began.
  EXPECT_NEAR(X(), 5.0f, 0.3f);
}

TEST_F(LWAnimatorActionsTest, PlayFromANormalizedTimeOnALayer) {
  MakeRobot(R"({"type": "LWAnimatorPlay", "stateName": "Move", "layer": 0, "normalizedTime": 0.5})");
  Frames(1);
  EXPECT_EQ(Current(), "Move");
  // At least 0.5 rather than exactly 0.5, since the animator may already have advanced within the
  // frame that started it.
  EXPECT_GE(animator->GetCurrentState(0).normalizedTime, 0.5f);
  EXPECT_GE(X(), 5.0f);
}

TEST_F(LWAnimatorActionsTest, PlayEveryFrameKeepsTheStateRunningWithoutRestarting) {
  MakeRobot(R"({"type": "LWAnimatorPlay", "stateName": "Move", "everyFrame": true})");
  Seconds(0.5f);
  EXPECT_EQ(StateOf("Robot"), "Run") << "not finished";
  // A request that restarted the state on each frame would hold x near 0 instead of letting it
  // reach 5 after half a second.
  EXPECT_NEAR(X(), 5.0f, 0.3f) << "the repeated request goes on where it is";
}

TEST_F(LWAnimatorActionsTest, PlayOnNoObjectFinishesAtOnce) {
  // The robot does have an animator, so "Idle" at the end shows that a null target does not fall
  // back to the machine's own object. Even everyFrame does not keep the state running then.
  MakeRobot(R"({"type": "LWAnimatorPlay", "targetObject": null, "stateName": "Move", "everyFrame": true})");
  Frames(1);
  EXPECT_EQ(StateOf("Robot"), "Done");
  EXPECT_EQ(Current(), "Idle");
}

TEST_F(LWAnimatorActionsTest, StopFreezesThePoseOfTheGivenTime) {
  struct Case {
    const char* params;
    float x;
  };
  // Time 1 is the end of the clip at x 10, and 0.25 gives 2.5. A null time gives the pose at time
  // 0.
  const Case cases[] = {
      {R"("normalizedTime": 1)", 10.0f},
      {R"("normalizedTime": 0.25, "layer": 0)", 2.5f},
      {R"("normalizedTime": null)", 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.params);
    MakeRobot(std::string(R"({"type": "LWAnimatorStop", "stateName": "Move", )") + c.params + "}");
    Frames(1);
    EXPECT_FLOAT_EQ(X(), c.x) << "the pose is applied at once";
    EXPECT_FALSE(animator->enabled());
    EXPECT_EQ(StateOf("Robot"), "Done");
    // A quarter of a second of playing would add 2.5 units, so an animator that was still running
    // would show here.
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(X(), c.x) << "and held";
    // The robot goes before the next case loads another of the same name; otherwise Find could
    // return the old one.
    engine::World::Get().Destroy(Find("Robot"));
    Frames(1);
  }
}

TEST_F(LWAnimatorActionsTest, StopStartFreezesOnTheFirstFrameWhereverTheStateWas) {
  MakeRobot(R"({"type": "LWAnimatorStopStart", "stateName": "Move"})");
  animator->Play("Move", 0, 0.6f);
  // An update of zero seconds applies the pose at 0.6 without moving time on, so x is exactly 6
  // before the machine starts.
  animator->Update(0);
  ASSERT_FLOAT_EQ(X(), 6.0f);
  Frames(1);
  EXPECT_FLOAT_EQ(X(), 0.0f);
  EXPECT_FALSE(animator->enabled());
  Seconds(0.2f);
  EXPECT_FLOAT_EQ(X(), 0.0f);
}

TEST_F(LWAnimatorActionsTest, StopOnAnObjectWithoutAnimatorFinishes) {
  // One state holds all three actions on an object with no animator, so the machine gets to "Done"
  // only if a missing animator does not hold the state up.
  ASSERT_TRUE(LoadObject("Plain", R"({"type": "Fsm", "states": [
    {"name": "Run", "actions": [{"type": "LWAnimatorStop", "stateName": "Move"},
                                {"type": "LWAnimatorStopStart", "stateName": "Move"},
                                {"type": "LWAnimatorPlay", "stateName": "Move"}],
     "transitions": {"FINISHED": "Done"}}, {"name": "Done"}]})")
                  .ok());
  Frames(1);
  EXPECT_EQ(StateOf("Plain"), "Done");
}

}  // namespace
}  // namespace lwtest
