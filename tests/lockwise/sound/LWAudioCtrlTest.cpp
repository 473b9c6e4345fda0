// Scene sound: the sound actions through LWAudioCtrl and the audio manager
// on the silent headless backend (which still plays clips for their real
// length). Sounds of the FsmRoom demo: "tick" 0.06 s, "unlock" 0.9 s, the
// looping "hum".

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "framework/audio/TBAudioManager.h"
#include "framework/audio/TBBaseAudio.h"
#include "lockwise/fsm/LWSceneTest.h"
#include "lockwise/sound/LWAudioCtrl.h"

namespace lwtest {
namespace {

// Drives sounds through small state machines and then looks at three places: the manager's list of
// sources, the controller's own entries and the state the machine has reached.
class LWAudioCtrlTest : public LWSceneTest {
 protected:
  static Tamber::TBAudioManager& Audio() { return *Tamber::TBAudioManager::SP(); }
  // Sources of that clip name that are playing now.
  static int Playing(const std::string& name) {
    int n = 0;
    // Walks the manager's linked list. A source may be in the list without playing, so IsPlaying
    // is asked as well as the name.
    for (const Tamber::TBBaseAudio* s = Audio().head(); s; s = s->Next)
      if (s->Name() == name && s->IsPlaying()) ++n;
    return n;
  }
  // Gives null when the object has no controller; the object itself must exist, as the result of
  // Find is used unchecked.
  lockwise::LWAudioCtrl* CtrlOf(const std::string& object) {
    return Find(object)->GetComponent<lockwise::LWAudioCtrl>();
  }
  // A machine on `object`: "Play" runs `action` (start state), AWAY goes to
  // "Away", BACK returns to "Play"; FINISHED of Play goes to "Done" unless
  // the state is to stay (a loop that stops on exit).
  void Machine(const std::string& object, const std::string& action, bool stay = false) {
    // `action` is pasted into the JSON array, so it may hold several actions separated by commas.
    // Without the FINISHED transition the machine remains in "Play" until AWAY is sent, which a
    // test of leaving that state depends on.
    const std::string finished = stay ? "" : R"(, "FINISHED": "Done")";
    ASSERT_TRUE(LoadObject(object, R"({"type": "Fsm", "events": ["AWAY", "BACK"], "states": [
      {"name": "Play", "actions": [)" + action +
                                       R"(], "transitions": {"AWAY": "Away")" + finished + R"(}},
      {"name": "Done", "transitions": {"AWAY": "Away", "BACK": "Play"}},
      {"name": "Away", "transitions": {"BACK": "Play"}}]})")
                    .ok());
  }
};

// A delay of 0.00001 s is far shorter than a frame and must behave like 0: the sound is playing
// after a single frame.
TEST_F(LWAudioCtrlTest, ShortDelaysPlayAtOnce) {
  for (const char* delay : {"0", "0.00001"}) {
    SCOPED_TRACE(delay);
    Machine("Box", std::string(R"({"type": "LWAudioIDPlay", "audioID": "FsmRoom/unlock", "delayTime": )") +
                       delay + "}");
    Frames(1);
    EXPECT_EQ(Playing("unlock"), 1);
    EXPECT_EQ(StateOf("Box"), "Done");
    engine::World::Get().Destroy(Find("Box"));
    // "unlock" lasts 0.9 s and outlives its object, so a full second has to pass or the next case
    // would count two.
    Seconds(1);
  }
}

// The delay belongs to the sound, not to the action: the machine moves on in the first frame.
// After 0.4 s more the 0.5 s are not yet over, and another 0.15 s brings the time past them.
TEST_F(LWAudioCtrlTest, ADelayedSoundPlaysLaterAfterTheActionFinished) {
  Machine("Box", R"({"type": "LWAudioIDPlay", "audioID": "FsmRoom/unlock", "delayTime": 0.5})");
  Frames(1);
  EXPECT_EQ(StateOf("Box"), "Done") << "finished before the sound";
  Seconds(0.4f);
  EXPECT_EQ(Playing("unlock"), 0);
  Seconds(0.15f);
  EXPECT_EQ(Playing("unlock"), 1);
}

TEST_F(LWAudioCtrlTest, AControllerIsAddedOnceAndReused) {
  Machine("Box", R"({"type": "LWAudioIDPlay", "audioID": "FsmRoom/tick"})");
  Frames(1);
  ASSERT_NE(CtrlOf("Box"), nullptr);
  // "Play" has finished by now, so BACK enters it from "Done" and runs the action a second time on
  // the same object.
  FsmOn("Box")->SendEvent("BACK");
  Frames(1);
  EXPECT_EQ(Find("Box")->GetComponents<lockwise::LWAudioCtrl>().size(), 1u);
}

// Leaving does not stop the loop here, so the second entry finds it still running. Source, manager
// and controller must each count one, or a later stop would leave a second "hum" behind.
TEST_F(LWAudioCtrlTest, ALoopEnteredTwicePlaysOnce) {
  Machine("Box", R"({"type": "LWAudioIDPlay", "audioID": "FsmRoom/hum", "isLoop": true})");
  Frames(1);
  FsmOn("Box")->SendEvent("AWAY");
  FsmOn("Box")->SendEvent("BACK");
  Frames(1);
  EXPECT_EQ(Playing("hum"), 1);
  EXPECT_EQ(Audio().loopingCount(), 1u);
  EXPECT_EQ(CtrlOf("Box")->sounds().size(), 1u);
}

TEST_F(LWAudioCtrlTest, ALoopWithStopOnExitStopsWhenTheStateIsLeft) {
  for (const char* play :
       {R"({"type": "LWAudioPlay", "audioClip": "Audio/FsmRoom/hum", "isLoop": true, "stopOnExit": true})",
        R"({"type": "LWAudioIDPlay", "audioID": "FsmRoom/hum", "isLoop": true, "stopOnExit": true})"}) {
    SCOPED_TRACE(play);
    // The machine has to stay in "Play", otherwise FINISHED could leave the state and stop the
    // loop before it is checked.
    Machine("Box", play, true);
    Frames(2);
    ASSERT_EQ(Playing("hum"), 1);
    FsmOn("Box")->SendEvent("AWAY");
    Frames(1);
    EXPECT_EQ(Playing("hum"), 0);
    // Leaving the state must drop the controller's entry along with the sound, so that entering
    // again starts a new loop.
    EXPECT_TRUE(CtrlOf("Box")->sounds().empty());
    FsmOn("Box")->SendEvent("BACK");
    Frames(1);
    EXPECT_EQ(Playing("hum"), 1) << "and starts again with the state";
    engine::World::Get().Destroy(Find("Box"));
    // Gives the destruction a frame to take effect before the next case uses the name "Box" again.
    Frames(1);
  }
}

TEST_F(LWAudioCtrlTest, ALoopWithoutStopOnExitPlaysUntilTheObjectGoesAway) {
  Machine("Box", R"({"type": "LWAudioPlay", "audioClip": "Audio/FsmRoom/hum", "isLoop": true})");
  Frames(1);
  FsmOn("Box")->SendEvent("AWAY");
  // Waits well beyond a frame to show that the loop continues after its state is left. Switching
  // the object off is then what ends it.
  Seconds(1.5f);
  EXPECT_EQ(Playing("hum"), 1);
  Find("Box")->SetActive(false);
  Frames(1);
  EXPECT_EQ(Playing("hum"), 0);
  EXPECT_EQ(Audio().loopingCount(), 0u);
}

TEST_F(LWAudioCtrlTest, DestroyingTheObjectStopsItsLoops) {
  Machine("Box", R"({"type": "LWAudioIDPlay", "audioID": "FsmRoom/hum", "isLoop": true})");
  Frames(1);
  engine::World::Get().Destroy(Find("Box"));
  Frames(1);
  EXPECT_EQ(Playing("hum"), 0);
}

// One-shots are not entered in the controller, so switching the object off has nothing to stop and
// "unlock" plays out its 0.9 s.
TEST_F(LWAudioCtrlTest, AOneShotIsNotKeptAndOutlivesItsController) {
  Machine("Box", R"({"type": "LWAudioIDPlay", "audioID": "FsmRoom/unlock"})");
  Frames(1);
  EXPECT_TRUE(CtrlOf("Box")->sounds().empty());
  Find("Box")->SetActive(false);
  Frames(1);
  EXPECT_EQ(Playing("unlock"), 1);
}

// Playing takes the path "FsmRoom/hum", but the loop is stored under the clip name "hum". Stopping
// by the full path therefore matches nothing and leaves it running.
TEST_F(LWAudioCtrlTest, LoopsAreFoundByIdOnlyWithoutAFolderPart) {
  auto* ctrl = engine::GameObject::Create("Box")->AddComponent<lockwise::LWAudioCtrl>();
  ctrl->PlayLoopSFX("FsmRoom/hum");
  ASSERT_EQ(Playing("hum"), 1);
  ctrl->StopLoopSFX("FsmRoom/hum");
  EXPECT_EQ(Playing("hum"), 1) << "the loop is kept under its clip's name";
  ctrl->StopLoopSFX("hum");
  EXPECT_EQ(Playing("hum"), 0);
  ctrl->StopLoopSFX("hum");  // not playing: nothing
}

// Three ways to have no sound: an unknown ID to play, an unknown ID to stop and a null clip. None
// may create a source, log a line or hold up the machine, since a state waiting for a missing
// sound would be stuck.
TEST_F(LWAudioCtrlTest, MissingSoundsPlayNothingAndStillFinish) {
  Machine("Box", R"({"type": "LWAudioIDPlay", "audioID": "FsmRoom/nothing-here"},
                    {"type": "LWAudioIDStop", "audioID": "FsmRoom/nothing-here"},
                    {"type": "LWAudioPlay", "audioClip": null})");
  Frames(1);
  EXPECT_EQ(StateOf("Box"), "Done");
  EXPECT_EQ(Audio().head(), nullptr);
  EXPECT_TRUE(LogLines().empty());
}

// The stop action sits on another object than the play action, so it must reach loops its own
// controller did not start. Unlike StopLoopSFX, it finds the loop by an ID with its folder part.
TEST_F(LWAudioCtrlTest, StopActionsStopTheLoopWhoeverStartedIt) {
  for (const char* stop : {R"({"type": "LWAudioStop", "audioClip": "Audio/FsmRoom/hum"})",
                           R"({"type": "LWAudioIDStop", "audioID": "FsmRoom/hum"})"}) {
    SCOPED_TRACE(stop);
    Machine("Player", R"({"type": "LWAudioIDPlay", "audioID": "FsmRoom/hum", "isLoop": true})");
    Frames(1);
    ASSERT_EQ(Playing("hum"), 1);
    Machine("Stopper", stop);
    Frames(1);
    EXPECT_EQ(Playing("hum"), 0);
    EXPECT_EQ(StateOf("Stopper"), "Done");
    // Only the sound is stopped; the entry in the starter's controller stays, so sounds() can list
    // a loop that is no longer playing.
    EXPECT_EQ(CtrlOf("Player")->sounds().size(), 1u) << "the starter keeps its entry";
    for (const char* name : {"Player", "Stopper"}) engine::World::Get().Destroy(Find(name));
    Frames(1);
  }
}

// The stop comes a frame after the start, far within the 0.9 s of "unlock", so the sound can be
// missing only if the action stopped it.
TEST_F(LWAudioCtrlTest, StopActionsLeaveOneShotsPlaying) {
  Machine("Player", R"({"type": "LWAudioIDPlay", "audioID": "FsmRoom/unlock"})");
  Frames(1);
  Machine("Stopper", R"({"type": "LWAudioIDStop", "audioID": "FsmRoom/unlock"})");
  Frames(1);
  EXPECT_EQ(Playing("unlock"), 1);
}

}  // namespace
}  // namespace lwtest
