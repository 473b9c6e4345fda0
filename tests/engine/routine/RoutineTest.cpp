/*
 * Starts routines on a host component in a headless engine and checks when they resume and what
 * ends them. The routines append to the host's log, some with the current frame number, and the
 * tests run a set number of frames and compare the log, so order and timing are checked together.
 * A body runs inside Start up to its first wait, so "start@0" and "outer-begin" are logged before
 * a frame has run.
 */
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineSet.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"
#include "support/HeadlessEngine.h"

namespace {

using engine::GameObject;
using engine::Routine;
using engine::RoutineSet;
using engine::Time;

struct Host : engine::Component {
  std::vector<std::string> log;

  Routine GameClock(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    log.push_back("game@" + std::to_string(Time::frameCount()));
  }
  Routine RealClock(float seconds) {
    co_await engine::WaitForSecondsRealtime{seconds};
    log.push_back("real@" + std::to_string(Time::frameCount()));
  }
  Routine Frames() {
    log.push_back("start@" + std::to_string(Time::frameCount()));
    co_await engine::NextFrame{};
    log.push_back("next@" + std::to_string(Time::frameCount()));
    co_await engine::EndOfFrame{};
    log.push_back("end@" + std::to_string(Time::frameCount()));
  }
  Routine Inner() {
    co_await engine::NextFrame{};
    log.push_back("inner");
  }
  Routine Outer() {
    log.push_back("outer-begin");
    co_await Inner();
    log.push_back("outer-end");
  }
  // Has no exit of its own, so it ends only when something stops it; a growing log shows it is
  // still alive.
  Routine Forever() {
    for (;;) {
      co_await engine::NextFrame{};
      log.push_back("tick");
    }
  }
};

class RoutineTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine_ = testsupport::MakeHeadlessEngine();
    host_ = GameObject::Create("Host")->AddComponent<Host>();
  }
  void Frames(int n) { testsupport::RunFrames(*engine_, n); }
  std::unique_ptr<engine::Engine> engine_;
  // Not owned here: the object belongs to the world, and the pointer must not be used once the
  // host has been destroyed.
  Host* host_ = nullptr;
};

TEST_F(RoutineTest, FrameAndEndOfFrameWaits) {
  RoutineSet::Of(*host_).Start(host_->Frames());
  Frames(2);
  EXPECT_EQ(host_->log, (std::vector<std::string>{"start@0", "next@1", "end@1"}));
}

TEST_F(RoutineTest, GameSecondsStopAtTimeScaleZeroRealSecondsDoNot) {
  RoutineSet::Of(*host_).Start(host_->GameClock(0.5f));
  RoutineSet::Of(*host_).Start(host_->RealClock(0.5f));
  Time::SetTimeScale(0);
  Frames(60);
  EXPECT_EQ(host_->log, (std::vector<std::string>{"real@30"}));
  Time::SetTimeScale(2);
  Frames(15);
  // Game time stood still for 60 frames. At scale 2 the 0.5 s wait takes 0.25 s of frames, which
  // is 15 at 60 per second, hence frame 75.
  EXPECT_EQ(host_->log, (std::vector<std::string>{"real@30", "game@75"}));
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndFirst) {
  RoutineSet::Of(*host_).Start(host_->Outer());
  EXPECT_EQ(host_->log, (std::vector<std::string>{"outer-begin"}));
  Frames(1);
  // The outer routine resumes in the same frame in which the inner one ends, without a frame in
  // between.
  EXPECT_EQ(host_->log, (std::vector<std::string>{"outer-begin", "inner", "outer-end"}));
}

TEST_F(RoutineTest, StopByHandleByNameAndWithTheHost) {
  auto byHandle = RoutineSet::Of(*host_).Start(host_->Forever(), "a");
  RoutineSet::Of(*host_).Start(host_->Forever(), "b");
  Frames(1);
  EXPECT_EQ(host_->log.size(), 2u);
  RoutineSet::Of(*host_).Stop(byHandle);
  EXPECT_FALSE(RoutineSet::Of(*host_).IsRunning(byHandle));
  Frames(1);
  // Two ticks from the first frame plus one from "b" alone.
  EXPECT_EQ(host_->log.size(), 3u);
  RoutineSet::Of(*host_).Stop("b");
  Frames(1);
  EXPECT_EQ(host_->log.size(), 3u);

  RoutineSet::Of(*host_).Start(host_->Forever());
  RoutineSet::Of(*host_).Start(host_->Forever(), "b");
  host_->gameObject()->SetActive(false);
  EXPECT_EQ(RoutineSet::Of(*host_).count(), 0u) << "deactivating the host stops its routines";
  host_->gameObject()->SetActive(true);
  Frames(2);
  // Reactivating the host does not revive the stopped routines, so the log stays at 3.
  EXPECT_EQ(host_->log.size(), 3u);

  EXPECT_TRUE(RoutineSet::Of(*host_).Start(host_->Forever()));
  EXPECT_TRUE(RoutineSet::Of(*host_).Start(host_->Forever()));
  engine::World::Get().Destroy(host_->gameObject());
  Frames(3);
  // The host is gone by now, so the check uses the total over all sets instead of the host's own.
  EXPECT_EQ(engine::RoutineSet::TotalRunning(), 0u);
}

TEST_F(RoutineTest, InactiveHostCannotStartARoutine) {
  host_->gameObject()->SetActive(false);
  EXPECT_FALSE(RoutineSet::Of(*host_).Start(host_->Forever()));
}

}  // namespace
