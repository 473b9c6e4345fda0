/*
 * Checks tweens, which move a property from a start to an end value over time, and the component
 * that plays one from its fields. Most of the timing is driven by hand: a test creates a tween,
 * advances the tween system by chosen steps and reads the property back. Tests that depend on time
 * scale, the frame loop or component start-up run a headless engine instead, at 60 frames per
 * second. Handles, completion counters and the active count show whether a tween finished, was
 * killed or never began.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"
#include "support/HeadlessEngine.h"

namespace {

using engine::Color;
using engine::Ease;
using engine::GameObject;
using engine::TweenSystem;
using engine::Vec3;
namespace Tweens = engine::Tweens;

class TweenTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    go = GameObject::Create("Mover");
  }
  // Advances the tween system directly, with the same step for both of its time arguments, so time
  // scale plays no part and no engine is needed.
  static void Step(float dt, int times = 1) {
    for (int i = 0; i < times; ++i) TweenSystem::Advance(dt, dt);
  }
  GameObject* go = nullptr;
};

TEST_F(TweenTest, LinearMoveReachesHalfwayThenTheEndAndCompletesOnce) {
  int completed = 0;
  Tweens::MoveLocalY(*go->transform(), 4, 1).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
  Step(0.5f);
  EXPECT_FLOAT_EQ(go->transform()->localPosition().y, 2);
  EXPECT_EQ(completed, 0);
  Step(0.75f);  // overshooting the end lands exactly on it
  EXPECT_FLOAT_EQ(go->transform()->localPosition().y, 4);
  EXPECT_EQ(completed, 1);
  // A further step must not fire the callback again, and the finished tween must have left the
  // active list.
  Step(1);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, EachPropertyGoesToItsEndValueAndLeavesTheOthers) {
  engine::Transform* t = go->transform();
  t->SetLocalPosition({1, 2, 3});
  // No ease is set here, since the checks look at the end value, which does not depend on the
  // curve.
  Tweens::MoveLocalX(*t, 5, 1);
  Step(1);
  EXPECT_EQ(t->localPosition(), Vec3(5, 2, 3));
  Tweens::Scale(*t, {2, 3, 1}, 1);
  Tweens::Rotate(*t, 90, 1);
  Step(1);
  EXPECT_EQ(t->localScale(), Vec3(2, 3, 1));
  EXPECT_FLOAT_EQ(t->localRotation(), 90);
  EXPECT_EQ(t->localPosition(), Vec3(5, 2, 3));
}

TEST_F(TweenTest, MoveUsesWorldPositionUnderAParent) {
  GameObject* parent = GameObject::Create("Parent");
  parent->transform()->SetLocalPosition({10, 0, 0});
  parent->transform()->SetLocalScale({2, 2, 1});
  go->transform()->SetParent(parent->transform(), false);
  Tweens::Move(*go->transform(), {12, 4, 0}, 1);
  Step(1);
  EXPECT_NEAR(go->transform()->position().x, 12, 1e-5f);
  EXPECT_NEAR(go->transform()->position().y, 4, 1e-5f);
  // The parent sits at x = 10 with scale 2, so world x = 12 is local (12 - 10) / 2 = 1.
  EXPECT_NEAR(go->transform()->localPosition().x, 1, 1e-5f);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
  Tweens::MoveLocalX(*go->transform(), 10, 1).SetEase(Ease::Linear).SetDelay(0.5f);
  Step(0.25f);
  EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 0) << "nothing moves during the delay";
  go->transform()->SetLocalPosition({6, 0, 0});  // moved by someone else meanwhile
  Step(0.25f);                                   // delay over, start read: 6
  Step(0.5f);
  // Halfway from 6 to 10. Had the start been read at creation, it would be halfway from 0 to 10,
  // which is 5.
  EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 8);
}

TEST_F(TweenTest, LeftoverOfTheDelayCountsTowardsTheTween) {
  Tweens::MoveLocalX(*go->transform(), 10, 1).SetEase(Ease::Linear).SetDelay(0.25f).From(0.0f);
  // Of the 0.75 s, 0.25 s is used up by the delay and the remaining 0.5 s moves x halfway to 10.
  Step(0.75f);
  EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 5);
}

TEST_F(TweenTest, EaseShapesTheProgress) {
  Tweens::MoveLocalX(*go->transform(), 1, 1).SetEase(Ease::OutBack);
  Step(0.5f);
  // Moving from 0 to 1 makes the position equal the eased value itself, so it can go past the
  // target before the end.
  EXPECT_NEAR(go->transform()->localPosition().x, 1.0876975f, 1e-5f) << "out-back overshoots";
}

TEST_F(TweenTest, DestroyingTheTargetKillsItsTweensWithoutCompletion) {
  auto* sprite = go->AddComponent<engine::SpriteRenderer>();
  int completed = 0;
  engine::Tween move = Tweens::MoveLocalY(*go->transform(), 1, 1).OnComplete([&] { ++completed; });
  engine::Tween fade = Tweens::Fade(*sprite, 0, 1).OnComplete([&] { ++completed; });
  GameObject* other = GameObject::Create("Other");
  engine::Tween survivor = Tweens::MoveLocalY(*other->transform(), 1, 1);
  Step(0.25f);
  // Destroyed between two steps, with both tweens a quarter done; the next step must neither touch
  // the dead components nor report completion.
  engine::World::Get().DestroyImmediate(go);
  Step(1);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(fade.IsActive());
  EXPECT_EQ(completed, 0);
  EXPECT_FALSE(survivor.IsActive()) << "the other tween finished normally";
  EXPECT_FLOAT_EQ(other->transform()->localPosition().y, 1);
  EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, ValueTweenDiesWithItsOwnerButAnUnownedOneRuns) {
  GameObject* owner = GameObject::Create("Owner");
  float owned = 0, free = 0;
  engine::Tween a = Tweens::Value(owner, 0, 1, 1, [&](float v) { owned = v; }).SetEase(Ease::Linear);
  engine::Tween b = Tweens::Value(nullptr, 0, 1, 1, [&](float v) { free = v; }).SetEase(Ease::Linear);
  Step(0.5f);
  engine::World::Get().DestroyImmediate(owner);
  Step(0.5f);
  // The owned value keeps what the last step before the owner's death wrote, while the tween
  // without an owner goes on to 1.
  EXPECT_FLOAT_EQ(owned, 0.5f);
  EXPECT_FLOAT_EQ(free, 1);
  EXPECT_FALSE(a.IsActive());
  EXPECT_FALSE(b.IsActive());
}

TEST_F(TweenTest, GameTimeTweensPauseAtTimeScaleZeroRealTimeOnesRun) {
  auto eng = testsupport::MakeHeadlessEngine();
  GameObject* real = GameObject::Create("Real");
  Tweens::MoveLocalX(*go->transform(), 1, 0.5f).SetEase(Ease::Linear);
  Tweens::MoveLocalX(*real->transform(), 1, 0.5f).SetEase(Ease::Linear).SetRealtime();
  engine::Time::SetTimeScale(0);
  testsupport::RunFrames(*eng, 15);  // 0.25 s of frames
  EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 0);
  // Half of the 0.5 s duration has passed in real time although game time stands still.
  EXPECT_NEAR(real->transform()->localPosition().x, 0.5f, 1e-4f);
  engine::Time::SetTimeScale(1);
  testsupport::RunFrames(*eng, 15);
  EXPECT_NEAR(go->transform()->localPosition().x, 0.5f, 1e-4f) << "resumes where it paused";
  EXPECT_FLOAT_EQ(real->transform()->localPosition().x, 1);
}

TEST_F(TweenTest, KillStopsWhereItIsAndKillWithCompleteJumpsToTheEnd) {
  int completed = 0;
  engine::Tween t =
      Tweens::MoveLocalX(*go->transform(), 8, 1).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
  Step(0.25f);
  t.Kill();
  Step(1);
  // A quarter of the way to 8; the later step changes nothing.
  EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 2);
  EXPECT_EQ(completed, 0);
  t.Kill(true);  // dead handle: nothing
  EXPECT_EQ(completed, 0);

  engine::Tween u = Tweens::MoveLocalX(*go->transform(), 8, 1).OnComplete([&] { ++completed; });
  // Returns how many tweens were killed: just the new one, as the first is already dead. No step
  // has run, so the jump to 8 and the callback both happen inside this call.
  EXPECT_EQ(Tweens::Kill(*go->transform(), true), 1);
  EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 8);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(u.IsActive());
}

TEST_F(TweenTest, ColourAndFadeChangeTheSpriteColour) {
  auto* sprite = go->AddComponent<engine::SpriteRenderer>();
  sprite->SetColor({1, 1, 1, 1});
  Tweens::Color(*sprite, {1, 0, 0, 0.5f}, 1).SetEase(Ease::Linear);
  Step(0.5f);
  // Every channel is blended, alpha included: green goes from 1 to 0 and is 0.5 halfway, alpha
  // goes from 1 to 0.5 and is 0.75.
  EXPECT_EQ(sprite->color(), Color(1, 0.5f, 0.5f, 0.75f));
  Step(0.5f);
  Tweens::Fade(*sprite, 0, 1).SetEase(Ease::Linear);
  Step(0.5f);
  EXPECT_EQ(sprite->color(), Color(1, 0, 0, 0.25f)) << "fade keeps the colour";
}

TEST_F(TweenTest, AComponentWithoutColourGivesADeadHandle) {
  // A transform has no colour to fade. The chained setters must still be harmless on the dead
  // handle, and the callback must not run.
  engine::Tween t = Tweens::Fade(*go->transform(), 0, 1).SetDelay(1).OnComplete([] { FAIL(); });
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, YoyoLoopsGoBackAndForthThenComplete) {
  int completed = 0;
  Tweens::MoveLocalX(*go->transform(), 2, 1).SetEase(Ease::Linear).SetLoops(3, true).OnComplete([&] {
    ++completed;
  });
  Step(1.5f);
  // Each loop takes 1 s, so 1.5 s is the middle of the second, backward loop. At 2.5 s the third
  // loop is halfway out, and as the count is odd the tween ends at 2, not at its start.
  EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 1) << "half way back";
  Step(1);
  EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 1) << "half way out again";
  EXPECT_EQ(completed, 0);
  Step(0.5f);
  EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 2);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, ATweenStartedByACompletionWaitsForTheNextFrame) {
  engine::Transform* t = go->transform();
  Tweens::MoveLocalX(*t, 1, 0.5f).SetEase(Ease::Linear).OnComplete([t] {
    Tweens::MoveLocalY(*t, 1, 0.5f).SetEase(Ease::Linear);
  });
  Step(0.5f);
  // The new tween is created while the system is still advancing; it is active but has not moved y
  // yet.
  EXPECT_EQ(t->localPosition(), Vec3(1, 0, 0));
  EXPECT_EQ(Tweens::ActiveCount(), 1u);
  Step(0.25f);
  EXPECT_FLOAT_EQ(t->localPosition().y, 0.5f);
}

TEST_F(TweenTest, ASetterThatKillsItsOwnTweenIsSafe) {
  engine::Tween self;
  int calls = 0;
  // The callback captures the handle by reference because the handle is assigned only after the
  // call returns; it first runs in Step, when the handle is set.
  self = Tweens::Value(nullptr, 0, 1, 1, [&](float) {
    ++calls;
    self.Kill();
    Tweens::Value(nullptr, 0, 1, 1, [](float) {});  // may reuse the slot
  });
  Step(0.5f);
  Step(0.5f);
  EXPECT_EQ(calls, 1);
  // The handle must stay dead even if its slot now holds the tween started in the callback.
  EXPECT_FALSE(self.IsActive());
}

TEST_F(TweenTest, AdvancesInTheEnginesAnimationPhase) {
  auto eng = testsupport::MakeHeadlessEngine();
  Tweens::MoveLocalX(*go->transform(), 1, 1).SetEase(Ease::Linear);
  testsupport::RunFrames(*eng, 30);
  // 30 frames are 0.5 s, half of the duration, with no direct call to advance the tweens.
  EXPECT_NEAR(go->transform()->localPosition().x, 0.5f, 1e-4f);
}

TEST_F(TweenTest, UiImagesTweenTheirColourAndAnchoredPosition) {
  GameObject* ui = GameObject::CreateUI("Badge");
  auto* rt = static_cast<engine::RectTransform*>(ui->transform());
  rt->SetAnchoredPosition({10, -20});
  auto* image = ui->AddComponent<engine::Image>();
  Tweens::Fade(*image, 0, 1).SetEase(Ease::Linear);
  Tweens::MoveAnchoredY(*rt, 80, 1).SetEase(Ease::Linear);
  Step(0.5f);
  EXPECT_FLOAT_EQ(image->color().a, 0.5f);
  EXPECT_EQ(rt->anchoredPosition(), engine::Vec2(10, 30)) << "x stays";
  // Kills by target: the fade belongs to the image, so only the anchored move is counted here.
  EXPECT_EQ(Tweens::Kill(*rt), 1);
  Tweens::MoveAnchored(*rt, {0, 0}, 0.5f).SetEase(Ease::Linear);
  Step(0.5f);
  EXPECT_EQ(rt->anchoredPosition(), engine::Vec2(0, 0));
}

TEST_F(TweenTest, TweenAnimationPlaysFromContentOnStartAndRaisesItsEvent) {
  auto eng = testsupport::MakeHeadlessEngine();
  auto* anim = go->AddComponent<engine::TweenAnimation>();
  // The fields are set after the component is added but before the first frame, in time for its
  // automatic start.
  anim->m_property = engine::TweenAnimation::Property::Scale;
  anim->m_useFrom = true;
  anim->m_from = {0, 0, 1};
  anim->m_to = {2, 2, 1};
  anim->m_duration = 0.5f;
  anim->m_ease = Ease::Linear;
  int done = 0;
  anim->m_onComplete.AddListener([&] { ++done; });
  testsupport::RunFrames(*eng, 15);
  // Scale changes by 2 / 30, about 0.067, per frame, so the tolerance allows for a start that is
  // one frame off.
  EXPECT_NEAR(go->transform()->localScale().x, 1, 0.07f);
  // 35 frames in all, five more than the 0.5 s duration needs.
  testsupport::RunFrames(*eng, 20);
  EXPECT_EQ(go->transform()->localScale(), Vec3(2, 2, 1));
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(anim->IsPlaying());

  auto* wrong = go->AddComponent<engine::TweenAnimation>();
  wrong->m_property = engine::TweenAnimation::Property::AnchoredX;
  wrong->m_playOnStart = false;
  wrong->Play();  // not a UI object: refused with a message
  EXPECT_FALSE(wrong->IsPlaying());
}

}  // namespace
