// Plays the FsmRoom demo headless through the real input path: taps are
// injected as touches, the director's input module and 2D raycaster turn
// them into clicks, and the room's machines (JSON only) do the rest.

#include <gmock/gmock.h>

#include <memory>
#include <string>

#include "engine/content/DataAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/events/Physics2DRaycaster.h"
#include "engine/fsm/Fsm.h"
#include "engine/fsm/FsmGlobals.h"
#include "engine/log/LogCapture.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/audio/TBAudioManager.h"
#include "framework/audio/TBBaseAudio.h"
#include "framework/director/TBDirector.h"
#include "framework/director/TBLaunchApp.h"
#include "framework/director/TBLaunchRegistry.h"
#include "framework/ui/TBUIMananger.h"
#include "lockwise/launch/Launch.h"
#include "lockwise/stage/LWStageRoom.h"
#include "play/FsmRoomScript.h"
#include "screens/GameTypes.h"
#include "support/DirectorRun.h"
#include "support/EngineTest.h"
#include "support/HeadlessEngine.h"
#include "widgets/input/TBInputModule.h"

namespace {

using engine::Vec3;
using testsupport::fsmroom::kStar;
using testsupport::fsmroom::kSwitch;
using testsupport::fsmroom::kWheel;

// Starts the FsmRoom scene under a headless director and plays it by touch. A test taps world
// points through Tap or TapWheel, runs frames, then reads the outcome from the room itself:
// machine states and variables, sprites, playing sounds, the camera and the global stage. Global
// machine values and sorting layers live outside the engine object, so SetUp and TearDown both put
// them into a known state, and one test's stage two can't leak into the next test's start.
class FsmRoomPlayTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    lockwise::RegisterGameTypes();
    engine::RegisterDataAssetLoaders();
    ASSERT_TRUE(engine::SortingLayers::LoadFromResources().ok());
    ASSERT_TRUE(engine::FsmGlobals::Get().Reload().ok());
    engine::FsmGlobals::Get().ResetValues();
    // The room needs the director (input, events, audio), not the game's launch.
    // A small screen: every frame is rendered, and only the machines matter here.
    eng = testsupport::MakeHeadlessEngine(90, 160);
    const engine::Status started = testsupport::StartDirector(*eng, "FsmRoom");
    ASSERT_TRUE(started.ok()) << started.message();
    camera = Tamber::TBDirector::SP()->MainCamera();
    ASSERT_NE(camera, nullptr);
    Frames(2);
  }
  // The director stops while the engine still exists, and the engine goes before the global values
  // are reset. The base class tears down last, the reverse of SetUp.
  void TearDown() override {
    testsupport::StopDirector();
    lockwise::RegisterLaunchTypes();
    eng.reset();
    engine::FsmGlobals::Get().ResetValues();
    engine::SortingLayers::Set({"Default"});
    EngineTest::TearDown();
  }

  void Frames(int n) { testsupport::RunFrames(*eng, n); }
  // The world point is turned into a screen point anew for each tap, so it must be in the camera's
  // view at that moment. A failed ASSERT leaves only this helper; the calling test goes on with
  // the failure recorded.
  void Tap(Vec3 world, int times = 1) {
    for (int i = 0; i < times; ++i) {
      const engine::Status s = testsupport::fsmroom::TapWorld(*eng, *camera, world);
      ASSERT_TRUE(s.ok()) << s.message();
    }
  }
  // Wheels are numbered from 1 as in their object names, but kWheel is indexed from 0: TapWheel(3,
  // 4) taps kWheel[2] four times. The wheel must be 1 to 3.
  void TapWheel(int wheel, int times) { Tap(kWheel[wheel - 1], times); }

  // Active or not, anywhere in the scene.
  engine::GameObject* Object(const std::string& name) const {
    for (engine::GameObject* root : engine::World::Get().activeScene()->GetRootGameObjects()) {
      if (root->name() == name) return root;
      if (engine::GameObject* child = FindBelow(root, name)) return child;
    }
    return nullptr;
  }
  // Searches depth first: a child is compared, then everything below it, before its next sibling.
  // With duplicate names the first in that order wins; null means no match.
  static engine::GameObject* FindBelow(engine::GameObject* go, const std::string& name) {
    for (size_t i = 0; i < go->childCount(); ++i) {
      engine::GameObject* c = go->GetChild(i);
      if (c->name() == name) return c;
      if (engine::GameObject* d = FindBelow(c, name)) return d;
    }
    return nullptr;
  }
  // The object must exist in the scene, since the result of the search is dereferenced.
  engine::Fsm* Machine(const std::string& object) const { return engine::Fsm::FindOn(*Object(object), ""); }
  std::string State(const std::string& object) const {
    return std::string(Machine(object)->activeStateName());
  }
  // A renderer without a sprite gives an empty name, so a comparison fails with a message instead
  // of dereferencing null.
  std::string SpriteOf(const std::string& object) const {
    const engine::Sprite* s = Object(object)->GetComponent<engine::SpriteRenderer>()->sprite().get();
    return s ? s->name() : "";
  }
  int WheelValue(int wheel) const {
    return Machine("Wheel" + std::to_string(wheel))->FindVariable("value")->GetInt();
  }
  int GlobalStage() const {
    return engine::FsmGlobals::Get().Find("LWGlobalCurStage", engine::FsmVarType::Int)->GetInt();
  }
  // Walks the audio manager's linked list and counts each playing entry of that name. Two
  // overlapping copies count as 2, and a stopped one still in the list counts as 0.
  static int Playing(const std::string& sound) {
    int n = 0;
    for (const Tamber::TBBaseAudio* s = Tamber::TBAudioManager::SP()->head(); s; s = s->Next)
      if (s->Name() == sound && s->IsPlaying()) ++n;
    return n;
  }

  std::unique_ptr<engine::Engine> eng;
  engine::Camera* camera = nullptr;
  std::vector<std::string> Problems() const { return log.Messages(engine::log::Level::Warn); }
  // Built with the fixture, before SetUp runs, so it is already in place when the room loads.
  engine::log::Capture log;
};

TEST_F(FsmRoomPlayTest, TheRoomStartsDarkOnStageOneWithTheDoorLocked) {
  // Stage one is centred on x = 0; stage two is centred on 8.55.
  EXPECT_FLOAT_EQ(camera->transform()->position().x, 0);
  EXPECT_EQ(GlobalStage(), 1);
  EXPECT_EQ(State("Switch"), "Off");
  EXPECT_EQ(State("Door"), "Locked");
  EXPECT_TRUE(Object("Darkness")->activeSelf());
  EXPECT_FALSE(Object("Glow")->activeSelf());
  for (int w = 1; w <= 3; ++w) EXPECT_EQ(State("Wheel" + std::to_string(w)), "Idle");
  EXPECT_THAT(Problems(), ::testing::IsEmpty());
}

TEST_F(FsmRoomPlayTest, TheSwitchLightsTheLampAndPutsItOutAgain) {
  Tap(kSwitch);
  EXPECT_EQ(State("Switch"), "On");
  EXPECT_TRUE(Machine("Switch")->FindVariable("lit")->GetBool());
  EXPECT_TRUE(Object("Glow")->activeSelf());
  EXPECT_FALSE(Object("Darkness")->activeSelf());
  EXPECT_EQ(SpriteOf("Switch"), "switch_on");
  EXPECT_EQ(Playing("switch"), 1) << "a sound on the tap";
  EXPECT_EQ(Playing("hum"), 1) << "the lit lamp hums";

  Tap(kSwitch);
  EXPECT_EQ(State("Switch"), "Off");
  EXPECT_FALSE(Object("Glow")->activeSelf());
  EXPECT_TRUE(Object("Darkness")->activeSelf());
  EXPECT_EQ(SpriteOf("Switch"), "switch_off");
  EXPECT_EQ(Playing("hum"), 0) << "the hum stops with the lamp";
}

TEST_F(FsmRoomPlayTest, WheelsCountUpWrapAndShowTheirDigit) {
  TapWheel(1, 3);
  EXPECT_EQ(WheelValue(1), 3);
  EXPECT_EQ(SpriteOf("Wheel1"), "wheel_3");
  // Three taps leave one tick playing, not three.
  EXPECT_EQ(Playing("tick"), 1);
  // The wheel has ten digits: the tenth tap brings it back to 0 and the last two take it to 2.
  TapWheel(2, 12);
  EXPECT_EQ(WheelValue(2), 2);
  EXPECT_EQ(SpriteOf("Wheel2"), "wheel_2");
  // The untouched wheel keeps its 0, so the dial reads 3-2-0 and the door stays locked.
  EXPECT_EQ(WheelValue(3), 0);
  EXPECT_EQ(State("Door"), "Locked");
}

TEST_F(FsmRoomPlayTest, TheRightCodeOpensTheDoorAndMovesToStageTwo) {
  Tap(kSwitch);  // light first: the painting shows 3-1-4
  TapWheel(1, 3);
  TapWheel(2, 2);
  TapWheel(3, 4);
  EXPECT_EQ(State("Door"), "Locked") << "3-2-4 is wrong";
  // Nine taps add up to 11, which wraps to 1 and makes the dial 3-1-4. The door reacts to the last
  // wheel tap itself; no further tap confirms the code.
  TapWheel(2, 9);  // 2 -> 9 -> 0 -> 1
  ASSERT_EQ(WheelValue(2), 1);
  EXPECT_EQ(State("Door"), "Unlock");
  EXPECT_EQ(Playing("unlock"), 1);

  // While the door opens, taps on the scene are banned.
  auto* raycaster = camera->gameObject()->GetComponent<engine::Physics2DRaycaster>();
  EXPECT_FALSE(raycaster->enabled());
  // The switch was lit at the start, so a tap that got through would turn it Off.
  Tap(kSwitch);
  EXPECT_EQ(State("Switch"), "On");

  // As many frames as kOpeningFrames in the script header, which covers the door's opening and the
  // camera's move.
  Frames(90);
  EXPECT_EQ(State("Door"), "Open");
  EXPECT_EQ(SpriteOf("Door"), "door_open");
  EXPECT_FALSE(Object("LockPlate")->activeSelf());
  for (int w = 1; w <= 3; ++w) EXPECT_EQ(State("Wheel" + std::to_string(w)), "Solved") << w;
  EXPECT_TRUE(raycaster->enabled());
  // The camera now has the star's x, so the star's world point falls on the screen and can be
  // tapped.
  EXPECT_FLOAT_EQ(camera->transform()->position().x, 8.55f);
  EXPECT_EQ(GlobalStage(), 2);
  // The stage is held twice, in the machines' global variable and in the room's component, and the
  // two must agree.
  EXPECT_EQ(Object("Room")->GetComponent<lockwise::LWStageRoom>()->m_CurStage, 2);

  // Stage two: the star answers taps.
  Tap(kStar);
  // Gives the star time to return to Idle before the second tap, which must count as a second
  // shine.
  Frames(30);
  EXPECT_EQ(Machine("Star")->FindVariable("shines")->GetInt(), 1);
  EXPECT_EQ(State("Star"), "Idle");
  Tap(kStar);
  EXPECT_EQ(Machine("Star")->FindVariable("shines")->GetInt(), 2);
  EXPECT_THAT(Problems(), ::testing::IsEmpty());
}

// Dials 3-1-4 without touching the switch: the door depends on the wheels alone, and the switch is
// still Off at the end.
TEST_F(FsmRoomPlayTest, ThePlayThroughDoesNotDependOnTheLamp) {
  TapWheel(1, 3);
  TapWheel(2, 1);
  TapWheel(3, 4);
  Frames(90);
  EXPECT_EQ(State("Door"), "Open");
  EXPECT_EQ(State("Switch"), "Off");
  EXPECT_EQ(GlobalStage(), 2);
}

}  // namespace
