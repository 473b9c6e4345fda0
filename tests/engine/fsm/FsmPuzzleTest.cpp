// The demo room: a three-digit lock scripted in JSON with stock actions only,
// played headless. A tap on a digit reaches its machine as CLICK.

#include "FsmTestSupport.h"
#include "engine/content/SceneManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using ::testing::HasSubstr;

// Plays the demo scene through its machines and checks the lock, door and lamp. SetUp loads the
// scene and keeps pointers into it, tests send CLICK to the digit machines, and the results are
// read from states and variables. The code is 3, 1, 4, entered as that many taps on each digit.
class FsmPuzzleTest : public fsmtest::FsmTest {
 protected:
  void SetUp() override {
    FsmTest::SetUp();
    ASSERT_TRUE(engine::SortingLayers::LoadFromResources().ok());
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("FsmDemo").ok());
    // The machines need a frame to start before they can take clicks.
    Frames(1);
    door_ = engine::World::Get().Find("Door");
    lamp_ = engine::World::Get().Find("Lamp")->GetComponent<engine::SpriteRenderer>();
    lock_ = FsmOn("Lock", "Lock");
  }
  void TearDown() override {
    FsmTest::TearDown();
    // Sorting layers are shared state, so later tests get the plain list back.
    engine::SortingLayers::Set({"Default"});
  }
  void Tap(int digit, int times) {
    for (int i = 0; i < times; ++i) {
      FsmOn("Digit" + std::to_string(digit), "Digit")->SendEvent("CLICK");
      Frames(1);
    }
  }
  int Digit(int digit) {
    return FsmOn("Digit" + std::to_string(digit), "Digit")->FindVariable("value")->GetInt();
  }

  engine::GameObject* door_ = nullptr;
  engine::SpriteRenderer* lamp_ = nullptr;
  engine::Fsm* lock_ = nullptr;
};

TEST_F(FsmPuzzleTest, RightCodeOpensTheLockOnce) {
  Tap(1, 3);
  Tap(2, 1);
  // Two correct digits alone must not open the lock.
  EXPECT_EQ(lock_->activeStateName(), "Closed");
  EXPECT_TRUE(door_->activeSelf());
  Tap(3, 4);
  EXPECT_EQ(lock_->activeStateName(), "Open");
  EXPECT_TRUE(lock_->FindVariable("opened")->GetBool());
  EXPECT_FALSE(door_->activeSelf());
  EXPECT_EQ(lamp_->color(), (engine::Color{1, 224 / 255.0f, 96 / 255.0f, 1}));
  EXPECT_THAT(LogLines(engine::log::Level::Info), ::testing::Contains(HasSubstr("the lock is open")));
  // The digits are frozen once solved.
  Tap(3, 1);
  EXPECT_EQ(Digit(3), 4);
  EXPECT_EQ(FsmOn("Digit3", "Digit")->activeStateName(), "Solved");
}

TEST_F(FsmPuzzleTest, DigitsWrapFromNineToZero) {
  // Ten taps return to 0, so 13 taps give 3 and 11 give 1.
  Tap(1, 13);
  EXPECT_EQ(Digit(1), 3);
  Tap(2, 11);
  Tap(3, 4);
  EXPECT_EQ(lock_->activeStateName(), "Open");
}

TEST_F(FsmPuzzleTest, WrongCodeKeepsTheDoorShut) {
  Tap(1, 3);
  Tap(2, 2);
  Tap(3, 4);
  EXPECT_EQ(lock_->activeStateName(), "Closed");
  EXPECT_TRUE(door_->activeSelf());
  // The lock's own variable shows that it received the wrong digit and still stayed closed.
  EXPECT_EQ(lock_->FindVariable("d2")->GetInt(), 2);
  EXPECT_THAT(LogLines(), ::testing::IsEmpty());
}

}  // namespace
