/*
 * Checks the queue through which other threads hand work to the main thread. QueueOnMainThread
 * stores an action with its parameter, and a hidden component drains the queue during the engine's
 * frames, so nothing runs until Frames is called. The queue is static and outlives each test's
 * engine, which is why SetUp empties it first.
 */
#include <gtest/gtest.h>

#include <limits>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "framework/loom/Loom.h"
#include "support/EngineTest.h"
#include "support/HeadlessEngine.h"

namespace Tamber {
namespace {

class LoomTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Marks the calling thread as the main one, which decides whether Loom may create its
    // component.
    Loom::BindMainThread();
    // Nothing left over from other tests.
    Loom::queue().Drain(std::numeric_limits<double>::infinity());
    eng = testsupport::MakeHeadlessEngine();
  }
  void Frames(int n) { testsupport::RunFrames(*eng, n); }

  std::unique_ptr<engine::Engine> eng;
  std::vector<int> log;
  LoomQueue::Action Logger() {
    // The parameter must hold exactly an int, or any_cast throws.
    return [this](const std::any& p) { log.push_back(std::any_cast<int>(p)); };
  }
};

TEST_F(LoomTest, InitializeMakesOneHiddenPersistentDrainer) {
  // No Initialize before this: on the main thread, Current creates the component itself.
  Loom* first = Loom::Current();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Loom::Current(), first);
  engine::GameObject* go = first->gameObject();
  EXPECT_EQ(go->hideFlags(), engine::HideFlags::HideInHierarchy);
  EXPECT_EQ(go->scene(), engine::World::Get().persistentScene());
}

TEST_F(LoomTest, BackgroundItemRunsOnTheMainThreadNextFrameAfterEarlierOnes) {
  Loom::Initialize();
  Loom::QueueOnMainThread(Logger(), 1);
  std::thread::id ranOn;
  std::thread producer([&] {
    Loom::QueueOnMainThread(
        [&](const std::any& p) {
          ranOn = std::this_thread::get_id();
          log.push_back(std::any_cast<int>(p));
        },
        2);
  });
  // Joining before the frame fixes the order of the two items and ends the other thread's work
  // before log is read.
  producer.join();
  EXPECT_TRUE(log.empty());
  Frames(1);
  EXPECT_EQ(log, (std::vector<int>{1, 2}));
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(LoomTest, OffTheMainThreadNoComponentIsCreatedButItemsWait) {
  std::thread producer([&] {
    EXPECT_EQ(Loom::Current(), nullptr);
    Loom::QueueOnMainThread(Logger(), 7);
  });
  producer.join();
  // The other thread left no object behind; its item simply waited in the queue for a drainer.
  EXPECT_EQ(engine::World::Get().persistentScene()->rootCount(), 0u);
  Loom::Initialize();
  Frames(1);
  EXPECT_EQ(log, (std::vector<int>{7}));
}

TEST_F(LoomTest, DelaysCountOnTheGameClock) {
  Loom::Initialize();
  Loom::QueueOnMainThread(Logger(), 0, 0.0f);    // immediate queue
  Loom::QueueOnMainThread(Logger(), -1, -1.0f);  // delayed, due at once
  Loom::QueueOnMainThread(Logger(), 5, 0.05f);   // three frames of 1/60 s
  EXPECT_EQ(Loom::queue().pendingCount(), 1u);
  EXPECT_EQ(Loom::queue().delayedCount(), 2u);
  Frames(1);
  EXPECT_EQ(log, (std::vector<int>{0, -1}));
  engine::Time::SetTimeScale(0);  // the game clock stops: nothing comes due
  Frames(10);
  EXPECT_EQ(log, (std::vector<int>{0, -1}));
  engine::Time::SetTimeScale(1);
  // Only running frames count: one before the stop and this one make 2/60 = 0.033 s, short of
  // 0.05. The third reaches it, and the fourth leaves room for rounding.
  Frames(1);
  EXPECT_EQ(log, (std::vector<int>{0, -1}));
  Frames(2);
  EXPECT_EQ(log, (std::vector<int>{0, -1, 5}));
}

TEST_F(LoomTest, ADestroyedDrainerIsReplacedOnTheNextInitialize) {
  Loom* first = Loom::Current();
  // Loom must notice that its component is gone instead of keeping the old pointer, or the next
  // item would never be drained.
  engine::World::Get().DestroyImmediate(first->gameObject());
  Loom::QueueOnMainThread(Logger(), 3);  // makes a new one
  ASSERT_NE(Loom::Current(), nullptr);
  Frames(1);
  EXPECT_EQ(log, (std::vector<int>{3}));
}

}  // namespace
}  // namespace Tamber
