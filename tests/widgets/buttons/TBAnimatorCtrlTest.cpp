/*
 * Steps a TBAnimatorCtrl through whole headless frames and checks what it does to the Animator
 * beside it and what it reports through its callbacks. The fixture builds one object with a
 * controller made in code and lets the callbacks append to one shared log, which the tests compare
 * with the position and enabled state. No frame runs while the object is built, so the auto play
 * flag is in place before the first one. The last test leaves that controller aside and plays a
 * scene from the resources, sound included.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/content/SceneManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"
#include "support/HeadlessEngine.h"
#include "widgets/TamberTypes.h"
#include "widgets/buttons/TBAnimatorCtrl.h"

namespace {

using engine::AnimationClip;
using engine::Animator;
using engine::GameObject;
using Tamber::TBAnimatorCtrl;

// A parse error fails the test through EXPECT and yields null, so the caller still gets a value to
// put in its state. The path ends in the name the auto play test expects back: "Anim/SlideClip" is
// seen there as "SlideClip".
std::shared_ptr<AnimationClip> Clip(const std::string& path, const std::string& json) {
  auto clip = AnimationClip::Parse(json, path + ".anim.json", path);
  EXPECT_TRUE(clip.ok()) << clip.message();
  return clip.ok() ? *clip : nullptr;
}

// "Slide" moves x from 0 to 10 in 1 s and reports its end; "Spin" loops
// every 0.5 s with a "tick" event in the middle.
std::shared_ptr<engine::AnimatorController> Controller() {
  auto c = std::make_shared<engine::AnimatorController>();
  engine::AnimatorLayer layer;
  // State and clip have different names on purpose of the checks: "Slide" in m_clipName can only
  // come from an argument to Play, "SlideClip" only from the clip itself.
  layer.states.push_back({"Slide", Clip("Anim/SlideClip", R"({"curves": [
      {"property": "position.x", "keys": [[0, 0], [1, 10]]}],
      "events": [{"time": 1, "function": "onTBAnimateComplete"}]})"),
                          1, ""});
  // Both end events sit exactly on the clip's length, here 0.5 s, so one fires per pass; the tick
  // at 0.25 s comes before it in each loop.
  layer.states.push_back({"Spin", Clip("Anim/SpinClip", R"({"loop": true, "length": 0.5, "curves": [
      {"property": "rotation", "keys": [[0, 0], [0.5, 180]]}],
      "events": [{"time": 0.25, "function": "onTBEvent", "arg": "tick"},
                 {"time": 0.5, "function": "onTBAnimateComplete"}]})"),
                          1, ""});
  // Being the default, "Slide" is what runs when auto play leaves the animator enabled and nobody
  // calls Play.
  layer.defaultState = "Slide";
  c->AddLayer(std::move(layer));
  return c;
}

class TBAnimatorCtrlTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Tamber::RegisterTamberTypes();
    engine_ = testsupport::MakeHeadlessEngine();
  }
  // Returns before any frame has run, so the control has not started yet. Tests that pass false
  // step one frame before Play: the start stops the animator, and Play then has to enable it
  // again.
  TBAnimatorCtrl* Make(bool autoPlay) {
    go = GameObject::Create("Door");
    animator = go->AddComponent<Animator>();
    animator->SetController(Controller());
    ctrl = go->AddComponent<TBAnimatorCtrl>();
    ctrl->m_IsAutoPlay = autoPlay;
    ctrl->onComplete = [this](const std::string& c) { log.push_back("complete:" + c); };
    ctrl->onLoopComplete = [this](const std::string& c) { log.push_back("loop:" + c); };
    ctrl->onEvent = [this](const std::string& c, const std::string& e) {
      log.push_back("event:" + c + ":" + e);
    };
    return ctrl;
  }
  void Frames(int n) { testsupport::RunFrames(*engine_, n); }
  float X() const { return go->transform()->localPosition().x; }

  std::unique_ptr<engine::Engine> engine_;
  GameObject* go = nullptr;
  Animator* animator = nullptr;
  TBAnimatorCtrl* ctrl = nullptr;
  std::vector<std::string> log;
};

TEST_F(TBAnimatorCtrlTest, AutoPlayKeepsTheAnimatorRunningAndTakesTheClipName) {
  Make(true);
  Frames(1);
  EXPECT_TRUE(animator->enabled());
  EXPECT_EQ(ctrl->m_clipName, "SlideClip");
  EXPECT_EQ(ctrl->m_animator.Get(), animator);
  // 31 frames in all are about 0.517 s, so x is near 5.17; the tolerance of 0.2 also admits 5.0,
  // should the first frame not advance the clip.
  Frames(30);
  EXPECT_NEAR(X(), 5, 0.2f);
}

TEST_F(TBAnimatorCtrlTest, WithoutAutoPlayTheAnimatorIsStoppedAtStart) {
  Make(false);
  Frames(10);
  EXPECT_FALSE(animator->enabled());
  EXPECT_EQ(ctrl->m_clipName, "");
  EXPECT_FLOAT_EQ(X(), 0);
}

// 70 frames are about 1.17 s, past the end at 1 s. The clip's end event must reach the control,
// which reports the completion once under the name given to Play and disables the animator with x
// still at 10.
TEST_F(TBAnimatorCtrlTest, CompletionOfAClipThatDoesNotLoopFreezesOnItsLastFrame) {
  Make(false);
  Frames(1);
  ctrl->Play("Slide");
  EXPECT_EQ(ctrl->m_clipName, "Slide");
  EXPECT_TRUE(animator->enabled());
  Frames(70);
  EXPECT_FLOAT_EQ(X(), 10);
  EXPECT_FALSE(animator->enabled());
  EXPECT_EQ(log, (std::vector<std::string>{"complete:Slide"}));
}

TEST_F(TBAnimatorCtrlTest, LoopingClipReportsEachLoopAndItsEventsAndKeepsPlaying) {
  Make(false);
  Frames(1);
  ctrl->Play("Spin");
  // At 60 frames a second the ticks fall on frames 15 and 45 and the loop ends on 30 and 60. Frame
  // 61 leaves room for rounding at the second end, and the third tick on frame 75 is not reached.
  Frames(61);  // a little over two loops
  EXPECT_TRUE(animator->enabled());
  EXPECT_EQ(log, (std::vector<std::string>{"event:Spin:tick", "loop:Spin", "event:Spin:tick", "loop:Spin"}));
}

TEST_F(TBAnimatorCtrlTest, StopAndPauseFreezeWhereItIsAndResumeGoesOn) {
  Make(true);
  Frames(30);
  ctrl->Stop();
  const float held = X();
  Frames(20);
  EXPECT_FLOAT_EQ(X(), held);
  ctrl->Resume();
  Frames(6);
  // Six frames are 0.1 s, which at 10 units a second is 1 unit. The 20 frames spent stopped must
  // not be caught up, or x would jump by more than 3 further.
  EXPECT_NEAR(X(), held + 1, 0.01f);
  ctrl->Pasue();
  Frames(6);
  EXPECT_NEAR(X(), held + 1, 0.01f);
}

TEST_F(TBAnimatorCtrlTest, StopBeginAndStopEndShowTheFirstAndLastFrameFrozen) {
  Make(true);
  Frames(20);
  ctrl->StopEnd("Slide");
  // Read before another frame runs: StopEnd has to sample the pose itself, as the disabled
  // animator will not do it later.
  EXPECT_FLOAT_EQ(X(), 10) << "applied at once";
  EXPECT_FALSE(animator->enabled());
  Frames(5);
  EXPECT_FLOAT_EQ(X(), 10);
  ctrl->StopBegain("Slide");
  EXPECT_FLOAT_EQ(X(), 0);
  Frames(5);
  EXPECT_FLOAT_EQ(X(), 0);
  // The last frame is also the time of the clip's end event, so sampling it must not count as
  // playing through it.
  EXPECT_TRUE(log.empty()) << "a frozen frame fires no events";
}

// The Animator here has no controller, so there is no clip to take a name from. Play still records
// the name it was given, even when no such state exists.
TEST_F(TBAnimatorCtrlTest, AutoPlayWithNothingToPlayLeavesTheNameEmpty) {
  go = GameObject::Create("Empty");
  go->AddComponent<Animator>();
  ctrl = go->AddComponent<TBAnimatorCtrl>();
  ctrl->m_IsAutoPlay = true;
  Frames(3);
  EXPECT_EQ(ctrl->m_clipName, "");
  ctrl->onTBAnimateComplete();
  ctrl->Play("Anything");
  EXPECT_EQ(ctrl->m_clipName, "Anything");

  GameObject* bare = GameObject::Create("NoAnimator");
  auto* lone = bare->AddComponent<TBAnimatorCtrl>();
  lone->m_IsAutoPlay = true;
  Frames(1);
  // These calls have no expectations of their own: the check is that each returns on an object
  // without an Animator.
  lone->Play("X");
  lone->StopEnd("X");
  lone->onTBAnimateComplete();
  lone->onTBEvent("e");
}

// The demo scene: the robot jumps once, chimes and reports "land" on
// landing, then idles in a loop.
TEST_F(TBAnimatorCtrlTest, AnimDemoRobotJumpsChimesThenIdles) {
  // Set before the scene loads, so that its sources, such as the hum that plays from the start,
  // already find the silent backend.
  engine::AudioEngine::SetBackend(std::make_unique<engine::SilentAudioBackend>());
  ASSERT_TRUE(engine::SceneManager::LoadSceneNow("AnimDemo").ok());
  // Only the timing matters here: skip drawing the frames.
  engine::World::Get().Find("Main Camera")->GetComponent<engine::Camera>()->SetEnabled(false);
  GameObject* robot = engine::World::Get().Find("Robot");
  ASSERT_NE(robot, nullptr);
  auto* robotCtrl = robot->GetComponent<TBAnimatorCtrl>();
  auto* chime = robot->GetComponent<engine::AudioSource>();
  ASSERT_TRUE(robotCtrl && chime);
  std::vector<std::string> seen;
  // The callbacks write to a local, so the frames that can raise them have to run inside this
  // test.
  robotCtrl->onEvent = [&](const std::string& c, const std::string& e) { seen.push_back(c + ":" + e); };
  robotCtrl->onLoopComplete = [&](const std::string& c) { seen.push_back("loop:" + c); };
  auto* hum = engine::World::Get().Find("Lamp")->GetComponent<engine::AudioSource>();
  EXPECT_TRUE(hum->isPlaying()) << "the looping hum plays from the start";

  // 40 frames are 0.667 s, just short of the landing at 0.7 s (frame 42); the next four reach
  // 0.733 s.
  Frames(40);
  EXPECT_FALSE(chime->isPlaying());
  EXPECT_TRUE(seen.empty());
  Frames(4);  // lands at 0.7 s
  EXPECT_TRUE(chime->isPlaying());
  EXPECT_EQ(seen, (std::vector<std::string>{"RobotJump:land"}));
  Frames(120);  // 1 s of jump, then 1.6 s loops of idle
  auto* robotAnimator = robot->GetComponent<Animator>();
  EXPECT_EQ(robotAnimator->GetCurrentState(0).name, "Idle");
  // 164 frames are about 2.73 s. The jump takes 1 s and the first idle loop ends at 2.6 s, the
  // next only at 4.2 s, so a single loop report joins "land". It bears the jump's name because the
  // move to Idle did not go through Play.
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen.back(), "loop:RobotJump") << "the name last started stays the clip's";
  EXPECT_FALSE(chime->isPlaying());
  EXPECT_TRUE(hum->isPlaying());
  engine::AudioEngine::Shutdown();
}

}  // namespace
