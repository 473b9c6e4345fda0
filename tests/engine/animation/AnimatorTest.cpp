/*
 * Plays small clips written inline as JSON and checks the pose, the reported state and the events
 * that result. Clip parses the text, Controller arranges states into layers, and the fixture's
 * Make puts them on an actor that also carries an EventProbe. Tests advance time with Update or
 * with headless frames, then read X, Y or the probe's calls. The parser tests need no Animator:
 * they check sampled values or error text.
 */
#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/LogCapture.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"
#include "support/HeadlessEngine.h"

namespace {

using engine::AnimationClip;
using engine::Animator;
using engine::AnimatorController;
using engine::GameObject;
using engine::Vec3;

// Records the animation events it receives.
struct EventProbe : engine::Component {
  std::vector<std::string> calls;
  // Runs after the call is recorded, so Hit is in the list even when the hook throws.
  std::function<void()> onHit;
  void Hit() {
    calls.push_back("Hit");
    if (onHit) onHit();
  }
  void Say(std::string s) { calls.push_back("Say:" + s); }
  void Count(int n) { calls.push_back("Count:" + std::to_string(n)); }
};

// Bad JSON fails the test without stopping it and gives a null clip. The last part of path becomes
// the clip's name: "Test/Idle" makes a clip called "Idle".
std::shared_ptr<AnimationClip> Clip(const std::string& json, const std::string& path = "Test/Clip") {
  auto clip = AnimationClip::Parse(json, path + ".anim.json", path);
  EXPECT_TRUE(clip.ok()) << clip.message();
  return clip.ok() ? *clip : nullptr;
}

// The constructor lets a brace list leave out its tail: {"Move", clip} has no next state and speed
// 1. To set only the speed, pass an empty next.
struct StateDef {
  StateDef(std::string n, std::shared_ptr<AnimationClip> c, std::string nx = {}, float sp = 1)
      : name(std::move(n)), clip(std::move(c)), next(std::move(nx)), speed(sp) {}
  std::string name;
  std::shared_ptr<AnimationClip> clip;
  std::string next;
  float speed = 1;
};

// Outer entries are layers, inner ones their states: {{{"A", a}}, {{"B", b}}} is two layers,
// {{{"A", a}, {"B", b}}} one layer with two states.
std::shared_ptr<AnimatorController> Controller(std::vector<std::vector<StateDef>> layers) {
  auto c = std::make_shared<AnimatorController>();
  for (auto& states : layers) {
    engine::AnimatorLayer layer;
    for (auto& s : states) layer.states.push_back({s.name, s.clip, s.speed, s.next});
    // The first state listed is where the layer starts, so each inner list needs at least one:
    // front() on an empty vector is undefined.
    layer.defaultState = layer.states.front().name;
    c->AddLayer(std::move(layer));
  }
  return c;
}

// Lasts one second, as its last key is at 1, and x is ten times the clip time: 0.25 s gives 2.5.
const char* kMoveX = R"({"curves": [{"property": "position.x", "keys": [[0, 0], [1, 10]]}]})";
const char* kLoopY = R"({"loop": true, "curves": [{"property": "position.y", "keys": [[0, 0], [1, 10]]}]})";

class AnimatorTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // SetUp runs before each test, but the static flag lasts for the whole process, so the type is
    // registered once. Events use the name given here before the dot, as in AnimEventProbe.Count.
    static bool registered = false;
    if (!registered) {
      registered = true;
      engine::RegisterComponent<EventProbe>("AnimEventProbe")
          .Method("Hit", &EventProbe::Hit)
          .Method("Say", &EventProbe::Say)
          .Method("Count", &EventProbe::Count);
    }
    go = GameObject::Create("Actor");
    probe = go->AddComponent<EventProbe>();
  }
  Animator* Make(std::shared_ptr<AnimatorController> c) {
    Animator* a = go->AddComponent<Animator>();
    a->SetController(std::move(c));
    return a;
  }
  float X() const { return go->transform()->localPosition().x; }
  float Y() const { return go->transform()->localPosition().y; }
  GameObject* go = nullptr;
  EventProbe* probe = nullptr;
};

TEST_F(AnimatorTest, DefaultStateIsCurrentBeforeTheFirstFrame) {
  Animator* a = Make(Controller({{{"Idle", Clip(kLoopY, "Test/Idle")}, {"Move", Clip(kMoveX)}}}));
  const engine::AnimatorStateInfo s = a->GetCurrentState(0);
  ASSERT_TRUE(s.valid);
  EXPECT_EQ(s.name, "Idle");
  EXPECT_TRUE(s.loop);
  ASSERT_NE(a->GetCurrentClip(0), nullptr);
  EXPECT_EQ(a->GetCurrentClip(0)->name(), "Idle");
  EXPECT_FALSE(a->GetCurrentState(1).valid);
}

// Play only sets the place in the clip; the next Update writes the pose. Update(0) does that
// without moving time on, so each check sees exactly the point asked for: a quarter of the clip
// gives x = 2.5.
TEST_F(AnimatorTest, PlayAtFirstAndLastFrameAppliesThePoseOnUpdateZero) {
  Animator* a = Make(Controller({{{"Move", Clip(kMoveX)}}}));
  ASSERT_TRUE(a->Play("Move", 0, 1));
  EXPECT_FLOAT_EQ(X(), 0) << "nothing is applied before an update";
  a->Update(0);
  EXPECT_FLOAT_EQ(X(), 10);
  a->Play("Move", 0, 0);
  a->Update(0);
  EXPECT_FLOAT_EQ(X(), 0);
  a->Play("Move", 0, 0.25f);
  a->Update(0);
  EXPECT_FLOAT_EQ(X(), 2.5f);
}

TEST_F(AnimatorTest, ClipThatDoesNotLoopHoldsItsLastFrameAndALoopWraps) {
  Animator* a = Make(Controller({{{"Move", Clip(kMoveX)}}, {{"Bob", Clip(kLoopY)}}}));
  a->Update(0.5f);
  EXPECT_FLOAT_EQ(X(), 5);
  EXPECT_FLOAT_EQ(Y(), 5);
  // Both layers are now 1.25 s in. Move stops at its end, so x stays 10, while Bob wraps to 0.25
  // s, which makes y 2.5.
  a->Update(0.75f);
  EXPECT_FLOAT_EQ(X(), 10);
  EXPECT_NEAR(Y(), 2.5f, 1e-4f);
  EXPECT_NEAR(a->GetCurrentState(1).normalizedTime, 1.25f, 1e-5f) << "loops count past 1";
  EXPECT_FLOAT_EQ(a->GetCurrentState(0).normalizedTime, 1);
}

TEST_F(AnimatorTest, DefaultStartTimeContinuesTheCurrentStateAndZeroRestartsIt) {
  Animator* a = Make(Controller({{{"Move", Clip(kMoveX)}, {"Other", Clip(kLoopY)}}}));
  a->Update(0.5f);
  a->Play("Move");  // already current: goes on
  a->Update(0.25f);
  EXPECT_FLOAT_EQ(X(), 7.5f);
  // Unlike a Play without a start time, an explicit 0 rewinds the running state, so 0.25 s later x
  // is 2.5.
  a->Play("Move", -1, 0);
  a->Update(0.25f);
  EXPECT_FLOAT_EQ(X(), 2.5f);
  a->Play("Other");
  EXPECT_EQ(a->GetCurrentState(0).name, "Other");
  EXPECT_FLOAT_EQ(a->GetCurrentState(0).time, 0) << "another state starts from its beginning";
}

TEST_F(AnimatorTest, ControllerPicksTheLayerThatHasTheState) {
  // Only layer 1 has Move, so a Play that names no layer must search past layer 0 and leave its
  // Idle running.
  Animator* a =
      Make(Controller({{{"Idle", Clip(kLoopY)}}, {{"Rest", Clip(kLoopY)}, {"Move", Clip(kMoveX)}}}));
  EXPECT_TRUE(a->Play("Move"));
  EXPECT_EQ(a->GetCurrentState(1).name, "Move");
  EXPECT_EQ(a->GetCurrentState(0).name, "Idle");
  EXPECT_FALSE(a->Play("Missing"));
  EXPECT_FALSE(a->Play("Move", 0));
  EXPECT_FALSE(a->Play("Move", 5));
  EXPECT_EQ(a->GetCurrentState(1).name, "Move") << "a failed Play changes nothing";
}

TEST_F(AnimatorTest, SpeedScalesTheAnimatorAndTheState) {
  Animator* a = Make(Controller({{{"Move", Clip(kMoveX), "", 2}}}));
  a->SetSpeed(0.5f);
  // The speeds multiply: 0.5 s × 0.5 × 2 moves the clip by 0.5 s. With either factor ignored, x
  // would be 10 or 2.5.
  a->Update(0.5f);
  EXPECT_FLOAT_EQ(X(), 5);
}

TEST_F(AnimatorTest, NextStateFollowsTheEndOfAClip) {
  Animator* a = Make(Controller({{{"Move", Clip(kMoveX), "Bob"}, {"Bob", Clip(kLoopY)}}}));
  // The step ends exactly at the clip's end, so Bob takes over within this Update with no time
  // left over, and starts from 0.
  a->Update(1);
  EXPECT_EQ(a->GetCurrentState(0).name, "Bob");
  a->Update(0.5f);
  EXPECT_FLOAT_EQ(Y(), 5);
}

TEST_F(AnimatorTest, DisabledAnimatorFreezesInTheFrameLoopButUpdateStillWorks) {
  auto eng = testsupport::MakeHeadlessEngine();
  Animator* a = Make(Controller({{{"Move", Clip(kMoveX)}}}));
  testsupport::RunFrames(*eng, 30);
  EXPECT_NEAR(X(), 5, 1e-3f);
  a->SetEnabled(false);
  testsupport::RunFrames(*eng, 15);
  EXPECT_NEAR(X(), 5, 1e-3f) << "the pose is held";
  // The clip stood at 0.5 s while disabled, so this step takes it to 0.75 s and x to 7.5. The
  // fifteen frames after enabling add the last 0.25 s.
  a->Update(0.25f);
  EXPECT_NEAR(X(), 7.5f, 1e-3f);
  a->SetEnabled(true);
  testsupport::RunFrames(*eng, 15);
  EXPECT_NEAR(X(), 10, 1e-3f);
}

TEST_F(AnimatorTest, EventsCallMethodsByNameWithTheirArguments) {
  // The events are not in time order, and the one that names an unknown method must not stop the
  // others.
  auto clip = Clip(R"({"length": 1, "events": [
      {"time": 0, "function": "Hit"},
      {"time": 0.5, "function": "Say", "arg": "half"},
      {"time": 1, "function": "AnimEventProbe.Count", "arg": 3},
      {"time": 0.6, "function": "NobodyHasThis"}]})");
  Animator* a = Make(Controller({{{"E", clip}}}));
  a->Update(0);
  EXPECT_TRUE(probe->calls.empty()) << "a zero step fires nothing";
  // The first step that moves includes its start, so the event at 0 fires along with the one at
  // 0.5. The next step begins at 0.5 but must not fire Say again.
  a->Update(0.5f);
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"Hit", "Say:half"}));
  a->Update(0.5f);
  a->Update(0.5f);
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"Hit", "Say:half", "Count:3"})) << "each fires once";
}

TEST_F(AnimatorTest, AnEventNamedWithItsTypeReachesTheFirstSuchComponentAPlainNameReachesAll) {
  // SetUp added probe first, so the event with a type name goes to it alone, while the plain Hit
  // reaches both.
  auto* second = go->AddComponent<EventProbe>();
  auto clip = Clip(R"({"length": 1, "events": [{"time": 0.5, "function": "Hit"},
                                               {"time": 0.5, "function": "AnimEventProbe.Count", "arg": 7}]})");
  Animator* a = Make(Controller({{{"E", clip}}}));
  a->Update(1);
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"Hit", "Count:7"}));
  EXPECT_EQ(second->calls, (std::vector<std::string>{"Hit"}));
}

TEST_F(AnimatorTest, LoopingEventsFireOncePerCycleIncludingTheEnd) {
  auto clip = Clip(R"({"loop": true, "length": 1, "events": [{"time": 1, "function": "Hit"},
                                                             {"time": 0.25, "function": "Count", "arg": 1}]})");
  Animator* a = Make(Controller({{{"L", clip}}}));
  a->Update(0.75f);
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"Count:1"}));
  a->Update(0.25f);
  EXPECT_EQ(probe->calls.size(), 2u);
  EXPECT_EQ(probe->calls.back(), "Hit");
  probe->calls.clear();
  // One step from 1 s to 3.5 s spans more than two cycles, so events repeat and must stay in time
  // order.
  a->Update(2.5f);  // crosses 1.25, 2, 2.25, 3, 3.25
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"Count:1", "Hit", "Count:1", "Hit", "Count:1"}));
}

TEST_F(AnimatorTest, PlayingAtAnEventTimeFiresItOnTheFirstStepOnly) {
  auto clip = Clip(R"({"length": 1, "events": [{"time": 0.5, "function": "Hit"}]})");
  Animator* a = Make(Controller({{{"E", clip}}}));
  // The step from 0.5 to 0.6 begins right on the event and fires it. Starting at 1 below jumps
  // past the event, which is not made up later.
  a->Play("E", 0, 0.5f);
  a->Update(0.1f);
  EXPECT_EQ(probe->calls.size(), 1u);
  a->Play("E", 0, 1);
  a->Update(0.1f);
  EXPECT_EQ(probe->calls.size(), 1u);
}

TEST_F(AnimatorTest, AnEventThatDestroysTheObjectStopsSafely) {
  auto clip = Clip(
      R"({"length": 1, "events": [{"time": 0.1, "function": "Hit"}, {"time": 0.2, "function": "Hit"}]})");
  Animator* a = Make(Controller({{{"E", clip}}}));
  // The hook destroys the actor while its Animator's Update is still running, with a second event
  // due in the same step. Afterwards go, a and probe must not be used, so only the Ref is checked.
  probe->onHit = [this] { engine::World::Get().DestroyImmediate(go); };
  engine::Ref<GameObject> ref(go);
  a->Update(0.5f);
  EXPECT_FALSE(ref);
}

TEST_F(AnimatorTest, AThrowingEventIsReportedAndTheEventsAfterItStillFire) {
  auto clip = Clip(R"({"length": 1, "events": [{"time": 0.1, "function": "Hit"},
                                               {"time": 0.2, "function": "Count", "arg": 2},
                                               {"time": 0.7, "function": "Count", "arg": 7}]})");
  Animator* a = Make(Controller({{{"E", clip}}}));
  probe->onHit = [] { throw std::runtime_error("hit failed"); };
  engine::log::Capture log;
  // The step covers the throwing event at 0.1 and the one at 0.2, so the exception must end only
  // its own call. The second step shows that the animator still runs.
  EXPECT_NO_THROW(a->Update(0.5f));
  EXPECT_NO_THROW(a->Update(0.5f));
  const std::vector<std::string> err = log.Messages(engine::log::Level::Error);
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"Hit", "Count:2", "Count:7"}));
  EXPECT_THAT(err,
              ::testing::Contains(::testing::HasSubstr("Actor: AnimEventProbe: Hit: exception: hit failed")));
}

TEST_F(AnimatorTest, AnEventThatDisablesTheAnimatorHoldsThePose) {
  auto eng = testsupport::MakeHeadlessEngine();
  auto clip = Clip(R"({"curves": [{"property": "position.x", "keys": [[0, 0], [1, 10]]}],
                       "events": [{"time": 0.5, "function": "Hit"}]})");
  Animator* a = Make(Controller({{{"E", clip}}}));
  probe->onHit = [a] { a->SetEnabled(false); };
  testsupport::RunFrames(*eng, 60);
  // One frame moves x by 10/60, about 0.17, so 0.2 leaves room for the event to be reached one
  // frame late.
  EXPECT_NEAR(X(), 5, 0.2f);
  EXPECT_FALSE(a->enabled());
}

TEST_F(AnimatorTest, CurvesReachChildrenColourActiveAndSprites) {
  GameObject* child = GameObject::Create("Arm");
  child->transform()->SetParent(go->transform(), false);
  auto* sprite = child->AddComponent<engine::SpriteRenderer>();
  GameObject* light = GameObject::Create("Light");
  light->transform()->SetParent(go->transform(), false);
  // Colour keys may mix hex strings, whose alpha is 1, with lists of numbers. The curve for
  // Missing/Child finds no target and must not hold up the rest.
  auto clip = Clip(R"({"length": 1, "curves": [
      {"path": "Arm", "property": "color", "keys": [[0, "#FFFFFF"], [1, [1, 0, 0, 0]]]},
      {"path": "Arm", "property": "scale", "keys": [[0, [1, 1]], [1, [3, 2]]]},
      {"path": "Arm", "property": "rotation", "interp": "step", "keys": [[0, 0], [0.5, 45]]},
      {"path": "Light", "property": "active", "keys": [[0, true], [0.5, false]]},
      {"path": "Missing/Child", "property": "position", "keys": [[0, [0, 0]]]}]})");
  Animator* a = Make(Controller({{{"S", clip}}}));
  a->Update(0.25f);
  // A quarter of the way from white to (1, 0, 0, 0) leaves 0.75 in green, blue and alpha. Scale x
  // is 1 + 2 × 0.25 = 1.5; the keys give no z, so it stays 1.
  EXPECT_EQ(sprite->color(), engine::Color(1, 0.75f, 0.75f, 0.75f));
  EXPECT_EQ(child->transform()->localScale(), Vec3(1.5f, 1.25f, 1));
  EXPECT_FLOAT_EQ(child->transform()->localRotation(), 0) << "step holds until the next key";
  EXPECT_TRUE(light->activeSelf());
  a->Update(0.5f);
  EXPECT_FLOAT_EQ(child->transform()->localRotation(), 45);
  EXPECT_FALSE(light->activeSelf());
}

TEST_F(AnimatorTest, SpriteKeysSwapTheSprite) {
  auto clip = Clip(R"({"length": 1, "curves": [{"property": "sprite",
      "keys": [[0, "Sprites/Demo/key"], [0.5, "Sprites/Demo/lamp"]]}]})");
  // Parsing fails on a sprite that can't be found, so both demo sprites must exist for this clip.
  ASSERT_TRUE(clip);
  auto* sprite = go->AddComponent<engine::SpriteRenderer>();
  Animator* a = Make(Controller({{{"S", clip}}}));
  a->Update(0.1f);
  ASSERT_TRUE(sprite->sprite());
  EXPECT_EQ(sprite->sprite()->path(), "Sprites/Demo/key");
  a->Update(0.5f);
  EXPECT_EQ(sprite->sprite()->path(), "Sprites/Demo/lamp");
}

TEST_F(AnimatorTest, UiImagesSwapSpritesAndTextsTakeColours) {
  GameObject* icon = GameObject::CreateUI("Icon");
  icon->transform()->SetParent(go->transform(), false);
  auto* image = icon->AddComponent<engine::Image>();
  GameObject* label = GameObject::CreateUI("Label");
  label->transform()->SetParent(go->transform(), false);
  auto* text = label->AddComponent<engine::Text>();
  auto clip = Clip(R"({"length": 1, "curves": [
      {"path": "Icon", "property": "sprite", "keys": [[0, "Sprites/Demo/key"]]},
      {"path": "Icon", "property": "alpha", "keys": [[0, 1], [1, 0]]},
      {"path": "Label", "property": "color", "keys": [[0, "#000000"], [1, "#FFFFFF"]]}]})");
  Animator* a = Make(Controller({{{"S", clip}}}));
  a->Update(0.5f);
  ASSERT_TRUE(image->sprite());
  EXPECT_EQ(image->sprite()->path(), "Sprites/Demo/key");
  // Halfway from 1 to 0. The hex keys on the Label both have alpha 1, so its blend stays opaque.
  EXPECT_FLOAT_EQ(image->color().a, 0.5f);
  EXPECT_EQ(text->color(), engine::Color(0.5f, 0.5f, 0.5f, 1));
}

// Parsing checks the sprites and clips that the JSON names, so these tests need the engine's
// resources but no actor.
class AnimationClipParse : public testsupport::EngineTest {};
class AnimatorControllerParse : public testsupport::EngineTest {};

TEST_F(AnimationClipParse, SamplesLinearStepAndSmoothCurves) {
  auto clip = AnimationClip::Parse(R"({"curves": [
      {"property": "alpha", "keys": [[0, 0], [2, 1]]},
      {"property": "alpha", "interp": "step", "keys": [[0, 0], [2, 1]]},
      {"property": "alpha", "interp": "smooth", "keys": [[0, 0], [2, 1]]}]})",
                                   "c.anim.json", "C");
  ASSERT_TRUE(clip.ok()) << clip.message();
  const auto& curves = (*clip)->curves();
  float v[4];
  curves[0].Sample(0.5f, v);
  EXPECT_FLOAT_EQ(v[0], 0.25f);
  curves[1].Sample(1.9f, v);
  EXPECT_FLOAT_EQ(v[0], 0);
  // At t = 0.25 of the way, 3t² − 2t³ = 0.1875 − 0.03125 = 0.15625, below the linear 0.25.
  curves[2].Sample(0.5f, v);
  EXPECT_FLOAT_EQ(v[0], 0.15625f);
  curves[0].Sample(5, v);
  EXPECT_FLOAT_EQ(v[0], 1) << "after the last key";
  EXPECT_FLOAT_EQ((*clip)->length(), 2) << "length defaults to the last key";
  EXPECT_EQ((*clip)->name(), "C");
}

TEST_F(AnimationClipParse, RejectsBadContentWithTheFileAndTheProblem) {
  struct Case {
    const char* json;
    const char* problem;
  };
  // Each row pairs bad JSON with a piece of the message it must cause. The misspelt "lenght" is
  // deliberate: unknown keys are refused by name. A loop with neither keys nor length has no
  // period to wrap around, and 1e39 is beyond a float's largest value, about 3.4e38.
  const Case cases[] = {
      {R"([1, 2])", "must be a JSON object"},
      {R"({"curves": [{"property": "size", "keys": [[0, 1]]}]})", "\"size\" is not one of"},
      {R"({"curves": [{"property": "alpha", "keys": []}]})", "at least one key"},
      {R"({"curves": [{"property": "alpha", "keys": [[1, 0], [0.5, 1]]}]})", "key times must increase"},
      {R"({"curves": [{"property": "position", "keys": [[0, [1, 2]], [1, [1, 2, 3]]]}]})",
       "same number of values"},
      {R"({"curves": [{"property": "color", "keys": [[0, "red"]]}]})", "colour"},
      {R"({"curves": [{"property": "active", "keys": [[0, 1]]}]})", "true or false"},
      {R"({"curves": [{"property": "sprite", "keys": [[0, "Sprites/Nope"]]}]})", "Sprites/Nope"},
      {R"({"events": [{"time": 0.5}]})", "needs a \"function\""},
      {R"({"events": [{"time": 0.5, "function": "F", "arg": [1]}]})", "AnimEvent.arg"},
      {R"({"loop": true})", "looping clip needs a length"},
      {R"({"lenght": 2})", "AnimationClip.lenght"},
      {R"({"curves": [{"property": "alpha", "interp": "cubic", "keys": [[0, 1]]}]})", "AnimCurve.interp"},
      {R"({"curves": [{"keys": [[0, 1]]}]})", "needs a \"property\""},
      {R"({"curves": [{"property": "alpha", "keys": [[0, 1e39]]}]})", "out of range"},
      {R"({"events": [{"time": -1, "function": "F"}]})", "AnimEvent.time': must not be negative"},
  };
  for (const Case& c : cases) {
    auto clip = AnimationClip::Parse(c.json, "Bad.anim.json", "Bad");
    ASSERT_FALSE(clip.ok()) << c.json;
    EXPECT_NE(clip.message().find("Bad.anim.json"), std::string::npos) << clip.message();
    EXPECT_NE(clip.message().find(c.problem), std::string::npos) << clip.message();
  }
}

TEST_F(AnimatorControllerParse, RejectsUnknownStatesAndMissingClips) {
  struct Case {
    const char* json;
    const char* problem;
  };
  // The rows with RobotIdle name a clip that exists, so that a missing clip can't hide the fault
  // being tested.
  const Case cases[] = {
      {R"({"layers": []})", "at least one layer"},
      {R"({"layers": [{"states": [{"name": "A", "clip": "Animations/None"}]}]})", "Animations/None"},
      {R"({"layers": [{"defaultState": "B", "states": [{"name": "A", "clip": "Animations/AnimDemo/RobotIdle"}]}]})",
       "default state \"B\""},
      {R"({"layers": [{"states": [{"name": "A", "clip": "Animations/AnimDemo/RobotIdle", "next": "Z"}]}]})",
       "next state \"Z\""},
      {R"({"layers": [{"states": [{"name": "A"}]}]})", "needs a \"clip\""},
      {R"({"layers": [{"states": [{"name": "A", "clip": "Animations/AnimDemo/RobotIdle", "speed": "x"}]}]})",
       "AnimatorState.speed': expected a number"},
      {R"({"layers": [{"states": [{"name": "A", "clip": "Animations/AnimDemo/RobotIdle"},
                                  {"name": "A", "clip": "Animations/AnimDemo/RobotIdle"}]}]})",
       "two states"},
  };
  for (const Case& c : cases) {
    auto ctl = AnimatorController::Parse(c.json, "Bad.controller.json", "Bad");
    ASSERT_FALSE(ctl.ok()) << c.json;
    EXPECT_NE(ctl.message().find(c.problem), std::string::npos) << ctl.message();
  }
}

TEST_F(AnimatorTest, DemoControllerLoadsThroughResources) {
  auto ctl = engine::Resources::TryLoad<AnimatorController>("Animations/AnimDemo/Robot");
  ASSERT_TRUE(ctl.ok()) << ctl.message();
  ASSERT_FALSE((*ctl)->layers().empty());
  const auto& layer = (*ctl)->layers()[0];
  // These names come from the demo asset, so renaming a state there breaks this test even if the
  // code is unchanged.
  EXPECT_EQ(layer.defaultState, "Jump");
  ASSERT_NE(layer.Find("Jump"), nullptr);
  EXPECT_EQ(layer.Find("Jump")->next, "Idle");
  EXPECT_TRUE(layer.Find("Idle")->clip->loop());
}

}  // namespace
