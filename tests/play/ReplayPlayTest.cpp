// Records the FsmRoom play-through headless (taps injected as touches, seen
// where input becomes the frame's state), plays the file back into a fresh
// run and compares the end states by their digest.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/content/DataAssets.h"
#include "engine/fsm/FsmGlobals.h"
#include "engine/fsm/WorldDigest.h"
#include "engine/loop/Engine.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/replay/ReplayRun.h"
#include "engine/replay/SessionRecorder.h"
#include "framework/director/TBDirector.h"
#include "framework/save/SaveTestFolder.h"
#include "lockwise/launch/Launch.h"
#include "play/FsmRoomScript.h"
#include "screens/GameTypes.h"
#include "support/DirectorRun.h"
#include "support/EngineTest.h"
#include "support/HeadlessEngine.h"

namespace {

constexpr int kWidth = 90, kHeight = 160;
// The sum is 11. A tap is one Began and one Ended touch, so the recording test checks both phases
// against this same number.
constexpr int kTaps = 1 + 3 + 1 + 4 + 2;  // switch, code 3-1-4, star twice

// A test records in one run and plays back in another, both inside the same fixture object. The
// members file, folder and recordedDigest therefore outlive Restart, which replaces only the
// engine and the process-wide state around it.
class ReplayPlayTest : public testsupport::EngineTest {
 protected:
  // Runs again in the middle of a test through Restart, so each step has to stand being repeated.
  // The path comes out the same the second time because folder is a member and does not change.
  void SetUp() override {
    EngineTest::SetUp();
    lockwise::RegisterGameTypes();
    engine::RegisterDataAssetLoaders();
    ASSERT_TRUE(engine::SortingLayers::LoadFromResources().ok());
    ASSERT_TRUE(engine::FsmGlobals::Get().Reload().ok());
    engine::FsmGlobals::Get().ResetValues();
    file = (folder / "fsmroom.replay.jsonl").string();
  }
  // The room goes first, while the base fixture's state is still up. The sorting layers are global
  // and SetUp loaded the game's own list, so they are put back to the single default for whatever
  // runs next.
  void TearDown() override {
    StopRoom();
    engine::SortingLayers::Set({"Default"});
    EngineTest::TearDown();
  }

  void StartRoom(uint32_t seed) {
    // Seeding comes before the engine and the scene start, so random draws made during start-up
    // also follow from the seed. Seeded later, a recording and its playback could differ before
    // the first event.
    engine::Random::Seed(seed);
    eng = testsupport::MakeHeadlessEngine(kWidth, kHeight);
    const engine::Status started = testsupport::StartDirector(*eng, "FsmRoom");
    ASSERT_TRUE(started.ok()) << started.message();
  }
  void StopRoom() {
    // Without an engine there is nothing to stop, which lets TearDown run when a test never
    // started a room or has already stopped it.
    if (!eng) return;
    testsupport::StopDirector();
    lockwise::RegisterLaunchTypes();
    eng.reset();
    // The play-through may change FSM globals, and these live outside the engine. Left as they
    // are, the next run would start from the end of this one and its digest would not be
    // comparable.
    engine::FsmGlobals::Get().ResetValues();
  }
  // A fresh process state, as between tests.
  void Restart(uint32_t seed) {
    TearDown();
    SetUp();
    StartRoom(seed);
  }

  // Records the play-through into `file`.
  void Record() {
    // The seed written here has to be the one given to StartRoom, since Replay restarts with the
    // header's seed and not with a value of its own.
    const engine::ReplayHeader header{kWidth, kHeight, "en", 1234, "FsmRoom"};
    auto recorder = engine::SessionRecorder::Open(file, header, eng->backend());
    ASSERT_TRUE(recorder.ok()) << recorder.message();
    testsupport::RunFrames(*eng, 2);
    const engine::Status played =
        testsupport::fsmroom::PlayThrough(*eng, *Tamber::TBDirector::SP()->MainCamera());
    ASSERT_TRUE(played.ok()) << played.message();
    testsupport::RunFrames(*eng, 5);
    // Taken after the last frame and before Finish, with no frame between them, so it describes
    // the same state as the digest that Finish puts into the file.
    recordedDigest = engine::WorldDigest();
    ASSERT_TRUE((*recorder)->Finish().ok());
  }

  // ASSERT macros need a void function, so a failed load is reported with EXPECT and an empty
  // replay is returned. The test is then marked failed but goes on.
  engine::Replay Load() {
    engine::Result<engine::Replay> replay = engine::LoadReplayFile(file);
    EXPECT_TRUE(replay.ok()) << replay.message();
    return replay.ok() ? *replay : engine::Replay{};
  }

  engine::ReplayOutcome Replay(const engine::Replay& replay) {
    // Playback needs a run that has not stepped past the first event, so the room that made the
    // recording is torn down and started again from the header's seed.
    Restart(replay.header.seed);
    engine::Result<engine::ReplayOutcome> out = engine::RunReplay(*eng, replay);
    EXPECT_TRUE(out.ok()) << out.message();
    return out.ok() ? *out : engine::ReplayOutcome{};
  }

  // Tests run in parallel processes: each has a folder of its own.
  savetest::SaveTestFolder folder;
  std::unique_ptr<engine::Engine> eng;
  std::string file;
  std::string recordedDigest;
};

// The event is a variant: get_if gives null for anything other than input, such as a focus or
// pause notification, and those count as no touch.
bool IsTouch(const engine::ReplayEvent& e, engine::TouchPhase phase) {
  const auto* input = std::get_if<engine::InputEvent>(&e.event);
  return input && input->type == engine::InputEvent::Type::Touch && input->phase == phase;
}

TEST_F(ReplayPlayTest, ARecordedPlayThroughReplaysToTheSameEndState) {
  StartRoom(1234);
  Record();
  const engine::Replay replay = Load();
  EXPECT_EQ(replay.header.seed, 1234u);
  EXPECT_EQ(replay.header.scene, "FsmRoom");
  EXPECT_EQ(std::count_if(replay.events.begin(), replay.events.end(),
                          [](const auto& e) { return IsTouch(e, engine::TouchPhase::Began); }),
            kTaps);
  EXPECT_EQ(std::count_if(replay.events.begin(), replay.events.end(),
                          [](const auto& e) { return IsTouch(e, engine::TouchPhase::Ended); }),
            kTaps);
  // Ties the digest in the file to the one taken live. Only then does a match against the file
  // also mean a match with the recorded run.
  EXPECT_EQ(replay.end.digest, recordedDigest);

  const engine::ReplayOutcome out = Replay(replay);
  EXPECT_EQ(out.frame, replay.end.frame);
  EXPECT_EQ(out.digest, recordedDigest);
  EXPECT_TRUE(out.matches);
}

TEST_F(ReplayPlayTest, AReplayWithOneTapLessEndsDifferently) {
  StartRoom(1234);
  Record();
  engine::Replay replay = Load();
  // The last tap on the star: its touch down and up.
  auto& ev = replay.events;
  for (engine::TouchPhase phase : {engine::TouchPhase::Ended, engine::TouchPhase::Began}) {
    auto last = std::find_if(ev.rbegin(), ev.rend(), [phase](const auto& e) { return IsTouch(e, phase); });
    // The erase below steps one past the iterator found, which would be undefined at rend.
    ASSERT_NE(last, ev.rend());
    // A reverse iterator's base() lies one past the element it refers to, so it is advanced once
    // first. With the touch at index 8, last.base() points at 9 and std::next(last).base() at 8,
    // the one to erase.
    ev.erase(std::next(last).base());
  }
  const engine::ReplayOutcome out = Replay(replay);
  // Only the events were cut, not the recorded end, so the run still lasts as many frames. The
  // missing tap has to show in the digest alone.
  EXPECT_EQ(out.frame, replay.end.frame);
  EXPECT_NE(out.digest, replay.end.digest);
  EXPECT_FALSE(out.matches);
}

TEST_F(ReplayPlayTest, AReplayIsRefusedOnceTheRunIsPastItsFirstEvent) {
  StartRoom(1234);
  Record();
  const engine::Replay replay = Load();
  Restart(replay.header.seed);
  // An event sent after two frames is recorded in frame 3, as the last test shows. Stepping as
  // many frames as the first event's number therefore uses up the frame it belongs to.
  testsupport::RunFrames(*eng, int(replay.events.front().frame));
  engine::Result<engine::ReplayOutcome> out = engine::RunReplay(*eng, replay);
  ASSERT_FALSE(out.ok());
  EXPECT_TRUE(out.message().starts_with("replay: the first event is at frame")) << out.message();
}

// A file that cannot be opened gives an empty list, so the size check or the comparison in the
// test fails instead of the read.
std::vector<std::string> Lines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Played back with a recorder on, a session records to the same lines: each
// event lands in the frame it was recorded in.
TEST_F(ReplayPlayTest, AReplayRecordedAgainGivesTheSameFile) {
  StartRoom(99);
  {
    const engine::ReplayHeader header{kWidth, kHeight, "en", 99, "FsmRoom"};
    auto recorder = engine::SessionRecorder::Open(file, header, eng->backend());
    ASSERT_TRUE(recorder.ok()) << recorder.message();
    testsupport::RunFrames(*eng, 2);
    // Both are posted after two frames and so belong to frame 3. The order of posting is kept in
    // the file, focus before pause.
    eng->backend().PostAppEvent({engine::AppEvent::Focus, false});
    eng->backend().PostAppEvent({engine::AppEvent::Pause, true});
    testsupport::RunFrames(*eng, 3);
    eng->backend().PostAppEvent({engine::AppEvent::Pause, false});
    eng->backend().PostAppEvent({engine::AppEvent::Focus, true});
    const engine::Status tapped = testsupport::fsmroom::TapWorld(
        *eng, *Tamber::TBDirector::SP()->MainCamera(), testsupport::fsmroom::kSwitch);
    ASSERT_TRUE(tapped.ok()) << tapped.message();
    ASSERT_TRUE((*recorder)->Finish().ok());
  }
  const std::vector<std::string> first = Lines(file);
  ASSERT_EQ(first.size(), 1u + 4 + 2 + 1) << "header, notifications, touch down and up, end";
  // The keys stand in alphabetical order, so "focus" precedes "frame" here while "pause" follows
  // it in the next line.
  EXPECT_EQ(first[1], R"({"focus":false,"frame":3})");
  EXPECT_EQ(first[2], R"({"frame":3,"pause":true})");

  const engine::Replay replay = Load();
  Restart(replay.header.seed);
  const std::string again = file + ".again";
  // Opened before the replay starts so that it sees the first event, and given the loaded header
  // so that the first lines can be equal. The separate path keeps the original recording intact.
  auto recorder = engine::SessionRecorder::Open(again, replay.header, eng->backend());
  ASSERT_TRUE(recorder.ok()) << recorder.message();
  engine::Result<engine::ReplayOutcome> out = engine::RunReplay(*eng, replay);
  ASSERT_TRUE(out.ok()) << out.message();
  EXPECT_TRUE(out->matches);
  ASSERT_TRUE((*recorder)->Finish().ok());
  EXPECT_EQ(Lines(again), first);
}

}  // namespace
