// The game's own state-machine actions, run by machines in the scene: an
// accelerating animation, the music, hiding the HUD, greying a sprite or an
// image, and the flag that one scene leaves for a later one.

#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "framework/audio/TBAudioManager.h"
#include "framework/audio/TBBaseAudio.h"
#include "lockwise/level/LevelSceneFixture.h"
#include "lockwise/shared/KRInstance.h"
#include "screens/level/VelGETL13.h"

namespace lwtest {
namespace {

using lockwise::LWUIConfig;

// Each test builds a "Box" with Machine, fires its action with Go, then reads the state reached
// and what the action did to the neighbouring components.
class VelActionsTest : public LevelSceneFixture {
 protected:
  // An object "Box" (with `components` before the machine) whose machine
  // enters "Run" with `action` on "GO" and goes to "Done" when it finishes.
  void Machine(const std::string& action, const std::string& components = "") {
    // The component text goes in front of the machine's, and the comma is added only when there is
    // some, so the JSON list stays valid. A failed load ends this helper but not the test that
    // called it.
    ASSERT_TRUE(LoadObject("Box", components + (components.empty() ? "" : ", ") +
                                      R"({"type": "Fsm", "events": ["GO"], "states": [
        {"name": "Idle", "transitions": {"GO": "Run"}},
        {"name": "Run", "actions": [)" +
                                      action +
                                      R"(], "transitions": {"FINISHED": "Done"}}, {"name": "Done"}]})")
                    .ok());
    // Idle is the one state that answers "GO", so the machine gets a frame to start before Go
    // sends the event.
    Frames(1);
  }
  // The tests read state and effects straight after this call, so the event must be handled, and
  // "Run" entered, without waiting for a frame.
  void Go() { FsmOn("Box")->SendEvent("GO"); }
  float AnimatorSpeed() const { return Find("Box")->GetComponent<engine::Animator>()->speed(); }
};

TEST_F(VelActionsTest, DynamicSpeedMultipliesTheSpeedByOnePlusTheAccelerationEachFrame) {
  struct Case {
    float acceleration;
    std::vector<float> speeds;  // on enter, then after each of two frames
  };
  // The factor already applies on entering: speed 2 with acceleration 0.5 starts at 2 * 1.5 = 3,
  // then 4.5, then 6.75. With -0.5 the speed halves from 2 to 1, 0.5 and 0.25, and with 0 it stays
  // 2.
  const Case cases[] = {{0, {2, 2, 2}}, {0.5f, {3, 4.5f, 6.75f}}, {-0.5f, {1, 0.5f, 0.25f}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.acceleration);
    Machine(R"({"type": "VelAnimatorDynamicSpeed", "speed": 2, "Acceleration": )" +
                std::to_string(c.acceleration) + "}",
            R"({"type": "Animator"})");
    Go();
    // The first sample is taken before any frame runs, so it holds the value set on entering.
    std::vector<float> seen{AnimatorSpeed()};
    for (int i = 0; i < 2; ++i) {
      Frames(1);
      seen.push_back(AnimatorSpeed());
    }
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_FLOAT_EQ(seen[i], c.speeds[i]) << i;
    EXPECT_EQ(StateOf("Box"), "Run") << "it never finishes";
    // Every case reuses the name "Box". The old object is destroyed and a frame passes, so that
    // the next Find meets the new one.
    engine::World::Get().Destroy(Find("Box"));
    Frames(1);
  }
}

TEST_F(VelActionsTest, DynamicSpeedWithoutAnAnimatorFinishes) {
  Machine(R"({"type": "VelAnimatorDynamicSpeed", "speed": 2, "Acceleration": 1})");
  Go();
  // With nothing to drive, the action finishes during the event itself, with no frame in between.
  EXPECT_EQ(StateOf("Box"), "Done");
}

TEST_F(VelActionsTest, ChangeBgmPlaysTheNamedMusic) {
  Machine(R"({"type": "VelChangeBGM", "au_name": "bgm2"})");
  Go();
  const Tamber::TBBaseAudio* music = Tamber::TBAudioManager::SP()->music();
  ASSERT_NE(music, nullptr);
  EXPECT_EQ(music->File(), "bgm2");
  EXPECT_TRUE(music->IsPlaying());
  // The action doesn't wait for the music: it has finished while the track is still playing.
  EXPECT_EQ(StateOf("Box"), "Done");
}

TEST_F(VelActionsTest, HideGameUiHidesTheHudAndNeverShowsItAgain) {
  struct Case {
    bool shownBefore, isHide, shownAfter;
  };
  // With IsHide false the action changes nothing, which takes two cases to prove: a shown HUD
  // stays shown and a hidden one stays hidden.
  const Case cases[] = {{true, true, false}, {true, false, true}, {false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.shownBefore) + " hide " + std::to_string(c.isHide));
    // An earlier case may have left the HUD hidden, so each one shows it first and then hides it
    // if the case asks for that.
    Tamber::TBEventManager::SP()->ExecuteEvent(Tamber::TBUIEvent::UIShow, {std::any(LWUIConfig::GameUI)});
    if (!c.shownBefore)
      Tamber::TBEventManager::SP()->ExecuteEvent(Tamber::TBUIEvent::UIHide, {std::any(LWUIConfig::GameUI)});
    ASSERT_EQ(hud()->IsShow(), c.shownBefore);
    Machine(std::string(R"({"type": "VelHideGameUI", "IsHide": )") + (c.isHide ? "true" : "false") + "}");
    Go();
    EXPECT_EQ(hud()->IsShow(), c.shownAfter);
    EXPECT_EQ(StateOf("Box"), "Done");
    engine::World::Get().Destroy(Find("Box"));
    Frames(1);
  }
}

TEST_F(VelActionsTest, SpriteGrayGivesTheRendererOrImageANewUiMaterialWithTheGreySwitch) {
  struct Case {
    const char* drawable;
    bool gray;
  };
  const Case cases[] = {{R"({"type": "SpriteRenderer"})", true},
                        {R"({"type": "SpriteRenderer"})", false},
                        {R"({"type": "Image"})", true},
                        {R"({"type": "Image"})", false}};
  // Holding the last material keeps it alive, so a new one can't reuse its address and the pointer
  // comparison below stays meaningful. The first case compares with null.
  std::shared_ptr<engine::Material> previous;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.drawable) + (c.gray ? " grey" : " colour"));
    Machine(std::string(R"({"type": "VelSpriteGray", "IsGray": )") + (c.gray ? "true" : "false") + "}",
            c.drawable);
    Go();
    engine::GameObject* box = Find("Box");
    std::shared_ptr<engine::Material> m;
    if (auto* r = box->GetComponent<engine::SpriteRenderer>())
      m = r->material();
    else
      m = box->GetComponent<engine::Image>()->material();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->shader(), "TamberUI/Default");
    // The colour cases get a new material too, with the grey keyword off.
    EXPECT_EQ(m->IsKeywordEnabled(engine::Graphic::kGreyKeyword), c.gray);
    EXPECT_NE(m, previous) << "a new material each time";
    previous = m;
    EXPECT_EQ(StateOf("Box"), "Done");
    engine::World::Get().Destroy(box);
    Frames(1);
  }
}

TEST_F(VelActionsTest, TheLevelFlagSetInOneSceneIsReadInTheNext) {
  for (bool value : {true, false}) {
    SCOPED_TRACE(value);
    const std::string name = value ? "Setter1" : "Setter0";
    WriteScene(name, std::string(R"({"objects": [{"name": "Box", "components": [{"type": "Fsm", "states": [
        {"name": "Run", "actions": [{"type": "VelSETL13Ctrl", "isSet": )") +
                         (value ? "true" : "false") + R"(}]}]}]}]})");
    WriteScene("Reader", R"({"objects": [{"name": "Reader", "components": [{"type": "VelGETL13"}]}]})");
    // Starts from the opposite value, so the flag can match only if the first scene's action wrote
    // it. That scene's machine has a single state and needs no event to run.
    lockwise::KRInstance::SP()->isSet = !value;
    Enter(name);
    EXPECT_EQ(lockwise::KRInstance::SP()->isSet, value);
    // Nothing sets the flag between the two scenes, so the reader sees what survived the scene
    // change in the shared instance.
    Enter("Reader");
    EXPECT_EQ(Find("Reader")->GetComponent<lockwise::VelGETL13>()->GetL13Bool(), value);
  }
}

}  // namespace
}  // namespace lwtest
