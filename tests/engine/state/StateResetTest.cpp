/*
 * Checks the registry of reset callbacks that brings global engine state back to its starting
 * point. Two tests register callbacks that write to a log and compare the order in which ResetAll
 * runs them; the last one dirties the world, the clock and the input and expects a reset to clear
 * them. The log is reached through a global pointer because callbacks can outlive the fixture that
 * registered them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/state/StateReset.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

using StateReset::Keep;

// Resets registered by these tests stay for the rest of the process, so they
// write to a log only while a test is watching.
std::vector<std::string>* g_log = nullptr;
void Note(const std::string& s) {
  if (g_log) g_log->push_back(s);
}

class StateResetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Runs before the log is attached, so callbacks left by earlier tests fire unseen and the
    // one-time ones among them are dropped.
    StateReset::ResetAll();
    g_log = &log;
  }
  // Must be cleared before the fixture's log dies, or a kept callback would write into a destroyed
  // vector.
  void TearDown() override { g_log = nullptr; }
  std::vector<std::string> log;
};

TEST_F(StateResetTest, ResetsRunNewestFirstAndOnceResetsAreDropped) {
  StateReset::Register([] { Note("kept"); }, Keep::Always);
  StateReset::Register([] { Note("first"); }, Keep::Once);
  StateReset::Register([] { Note("second"); }, Keep::Once);
  StateReset::ResetAll();
  EXPECT_EQ(log, (std::vector<std::string>{"second", "first", "kept"}));
  log.clear();
  StateReset::ResetAll();
  EXPECT_EQ(log, (std::vector<std::string>{"kept"}));
}

TEST_F(StateResetTest, AResetRegisteredWhileResettingRunsAtTheNextResetAfterTheKeptOnes) {
  StateReset::Register(
      [] {
        Note("outer");
        StateReset::Register([] { Note("inner"); }, Keep::Once);
      },
      Keep::Once);
  StateReset::Register([] { Note("kept"); }, Keep::Always);
  StateReset::ResetAll();
  EXPECT_EQ(log, (std::vector<std::string>{"kept", "outer"}));
  log.clear();
  StateReset::ResetAll();
  // The inner reset was registered after the kept one, so it runs before it.
  EXPECT_EQ(log, (std::vector<std::string>{"inner", "kept"}));
}

TEST_F(StateResetTest, TheWorldClocksAndInputComeBackAsAtStart) {
  const size_t liveAtStart = Object::LiveCount();
  GameObject::Create("Left behind");
  World::Get().DontDestroyOnLoad(GameObject::Create("Persistent"));
  Time::SetTimeScale(3);
  Time::BeginFrame(0.5f);
  Input::InjectKey(KeyCode::Escape, true);
  Input::BeginFrame(0.5f);
  // Proves that the state really was changed; otherwise the checks after the reset could pass
  // without it doing anything.
  ASSERT_TRUE(Input::GetKey(KeyCode::Escape));
  ASSERT_GT(Object::LiveCount(), liveAtStart);

  StateReset::ResetAll();

  EXPECT_EQ(Object::LiveCount(), liveAtStart);
  EXPECT_EQ(World::Get().activeScene()->rootCount(), 0u);
  // Objects marked to survive scene loads do not survive a reset.
  EXPECT_EQ(World::Get().persistentScene()->rootCount(), 0u);
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_EQ(Time::frameCount(), 0);
  EXPECT_EQ(Time::time(), 0);
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

}  // namespace
}  // namespace engine
