/*
 * Feeds touch, mouse and key events into Input and checks what each frame shows of them. Inject
 * calls queue events, and BeginFrame applies them and moves the state on by one frame, so each
 * test injects, begins a frame and then reads. A press and its release queued together are spread
 * over two frames, so that a reader polling once per frame sees both. Input is static, and the
 * fixtures reset it around each test. The last test records the applied events and replays them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/Input.h"

namespace engine {
namespace {

// Time passes only as far as the tests hand it to BeginFrame, so results that depend on time do
// not vary with the speed of the machine.
constexpr float kDt = 1.0f / 60.0f;

class InputTouch : public ::testing::Test {
 protected:
  void SetUp() override { Input::Reset(); }
  void TearDown() override { Input::Reset(); }

  // Points into Input's own list, whose entries change with BeginFrame. Tests therefore look a
  // finger up again after each frame. Null means that the finger is not down.
  static const Touch* Find(int fingerId) {
    for (const Touch& t : Input::touches())
      if (t.fingerId == fingerId) return &t;
    return nullptr;
  }
  static TouchPhase PhaseOf(int fingerId) {
    const Touch* t = Find(fingerId);
    EXPECT_NE(t, nullptr) << "finger " << fingerId;
    // A missing finger has already failed the check above; the fallback value avoids following a
    // null pointer so that the test can go on.
    return t ? t->phase : TouchPhase::Canceled;
  }
};

TEST_F(InputTouch, GoesThroughEveryPhaseAndIsRemovedAfterEnding) {
  Input::InjectTouch(3, TouchPhase::Began, {10, 20});
  EXPECT_EQ(Input::touchCount(), 0) << "nothing is visible before BeginFrame";

  Input::BeginFrame(kDt);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).position, (Vec2{10, 20}));
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vec2{0, 0}));

  // No event was injected: a finger that is down and silent turns from Began to Stationary by
  // itself.
  Input::BeginFrame(kDt);
  EXPECT_EQ(PhaseOf(3), TouchPhase::Stationary);

  Input::InjectTouch(3, TouchPhase::Moved, {15, 20});
  // Two moves in one frame give a single Moved touch at the last position. Its delta is measured
  // from the previous frame: (18, 26) - (10, 20) = (8, 6).
  Input::InjectTouch(3, TouchPhase::Moved, {18, 26});
  Input::BeginFrame(kDt);
  EXPECT_EQ(PhaseOf(3), TouchPhase::Moved);
  EXPECT_EQ(Find(3)->position, (Vec2{18, 26}));
  EXPECT_EQ(Find(3)->deltaPosition, (Vec2{8, 6})) << "moves within a frame add up";
  // The Stationary frame in between did not restart the clock, so both steps since Began are
  // counted.
  EXPECT_FLOAT_EQ(Find(3)->deltaTime, 2 * kDt) << "time since the Began frame";

  Input::BeginFrame(kDt);
  EXPECT_EQ(PhaseOf(3), TouchPhase::Stationary);
  EXPECT_EQ(Find(3)->deltaPosition, (Vec2{0, 0}));

  // The end carries a position of its own, one pixel further on, and that last movement must still
  // show up as a delta of (1, 0).
  Input::InjectTouch(3, TouchPhase::Ended, {19, 26});
  Input::BeginFrame(kDt);
  EXPECT_EQ(PhaseOf(3), TouchPhase::Ended);
  EXPECT_EQ(Find(3)->deltaPosition, (Vec2{1, 0}));

  // The Ended touch was visible for one frame and is dropped by the next BeginFrame.
  Input::BeginFrame(kDt);
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_EQ(Input::GetTouch(0).fingerId, -1) << "out of range gives an empty touch";
}

TEST_F(InputTouch, ATapBetweenTwoFramesIsSeenAsBeganThenEnded) {
  Input::InjectTouch(0, TouchPhase::Began, {5, 5});
  Input::InjectTouch(0, TouchPhase::Moved, {6, 5});
  Input::InjectTouch(0, TouchPhase::Ended, {6, 5});
  // All three events are waiting, but a touch shows one phase per frame. Began is applied with its
  // own position, and the move and the end stay queued for the next frame.
  Input::BeginFrame(kDt);
  EXPECT_EQ(PhaseOf(0), TouchPhase::Began);
  EXPECT_EQ(Find(0)->position, (Vec2{5, 5}));
  Input::BeginFrame(kDt);
  // The held move and end are applied together. Ended wins over Moved, and the position is the
  // final (6, 5).
  EXPECT_EQ(PhaseOf(0), TouchPhase::Ended);
  EXPECT_EQ(Find(0)->position, (Vec2{6, 5}));
  Input::BeginFrame(kDt);
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTouch, CanceledTouchIsRemovedTheFrameAfter) {
  Input::InjectTouch(1, TouchPhase::Began, {0, 0});
  Input::BeginFrame(kDt);
  // Canceled behaves like Ended here: visible for one frame, then gone.
  Input::InjectTouch(1, TouchPhase::Canceled, {0, 0});
  Input::BeginFrame(kDt);
  EXPECT_EQ(PhaseOf(1), TouchPhase::Canceled);
  Input::BeginFrame(kDt);
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTouch, FingersAreIndependent) {
  Input::InjectTouch(0, TouchPhase::Began, {0, 0});
  Input::InjectTouch(1, TouchPhase::Began, {50, 50});
  Input::BeginFrame(kDt);
  ASSERT_EQ(Input::touchCount(), 2);
  Input::InjectTouch(1, TouchPhase::Moved, {60, 50});
  Input::InjectTouch(0, TouchPhase::Ended, {0, 0});
  Input::BeginFrame(kDt);
  EXPECT_EQ(PhaseOf(0), TouchPhase::Ended);
  EXPECT_EQ(PhaseOf(1), TouchPhase::Moved);
  Input::BeginFrame(kDt);
  ASSERT_EQ(Input::touchCount(), 1);
  // Finger 1 has moved up to index 0 after finger 0 was removed. GetTouch takes an index and not a
  // finger id, so code that follows one finger must compare fingerId.
  EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
}

TEST_F(InputTouch, StrayEventsForUnknownFingersAreIgnored) {
  // None of these fingers has sent Began, and without it no touch is created, whatever the phase.
  Input::InjectTouch(7, TouchPhase::Moved, {1, 1});
  Input::InjectTouch(8, TouchPhase::Ended, {1, 1});
  Input::InjectTouch(9, TouchPhase::Stationary, {1, 1});
  Input::BeginFrame(kDt);
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTouch, MultiTouchOffReportsOnlyTheFirstFinger) {
  Input::SetMultiTouchEnabled(false);
  Input::InjectTouch(0, TouchPhase::Began, {0, 0});
  Input::InjectTouch(1, TouchPhase::Began, {9, 9});
  Input::BeginFrame(kDt);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  // The second finger stays ignored after its Began too: its move must not make it appear.
  Input::InjectTouch(1, TouchPhase::Moved, {10, 9});
  Input::BeginFrame(kDt);
  EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(InputTouch, QuickRepeatedTapsCountUp) {
  // Each round takes three frames: down, up and one more in which the ended touch is removed. That
  // is 0.05 seconds at the same spot, close enough for the count to rise to 2 and 3.
  for (int tap = 1; tap <= 3; ++tap) {
    Input::InjectTouch(0, TouchPhase::Began, {100, 100});
    Input::BeginFrame(kDt);
    EXPECT_EQ(Input::GetTouch(0).tapCount, tap);
    Input::InjectTouch(0, TouchPhase::Ended, {100, 100});
    Input::BeginFrame(kDt);
    Input::BeginFrame(kDt);
  }
  // A single frame of one second is enough to let the series lapse, and the next tap counts as 1.
  Input::BeginFrame(1.0f);  // too late for a multi-tap
  Input::InjectTouch(0, TouchPhase::Began, {100, 100});
  Input::BeginFrame(kDt);
  EXPECT_EQ(Input::GetTouch(0).tapCount, 1);
}

TEST_F(InputTouch, TouchStorageIsNotReallocatedInSteadyState) {
  Input::InjectTouch(0, TouchPhase::Began, {0, 0});
  Input::BeginFrame(kDt);
  // Taken after the first touch, so that memory set up for it does not count. From here on the
  // address must not change.
  const Touch* storage = Input::touches().data();
  for (int frame = 0; frame < 200; ++frame) {
    const int f = frame % Input::kMaxTouches;
    // Began is applied in this frame and the other two in the next, so touches of neighbouring
    // rounds are in the list together while it is being checked.
    Input::InjectTouch(f, TouchPhase::Began, {float(f), 0});
    Input::InjectTouch(f, TouchPhase::Moved, {float(f), 1});
    Input::InjectTouch(f, TouchPhase::Ended, {float(f), 2});
    Input::BeginFrame(kDt);
    ASSERT_EQ(Input::touches().data(), storage);
  }
}

// Inherits the reset and the lookup helpers, since the mouse also produces touches.
class InputMouse : public InputTouch {};

TEST_F(InputMouse, LeftButtonIsAlsoFingerZero) {
  Input::InjectMouseButton(0, true, {30, 40});
  Input::BeginFrame(kDt);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::mousePosition(), (Vec2{30, 40}));
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, Input::kMouseFingerId);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

  // The move carries no button. It becomes a touch move because the left button is still held.
  Input::InjectMouseMove({35, 40});
  Input::BeginFrame(kDt);
  EXPECT_FALSE(Input::GetMouseButtonDown(0)) << "Down lasts one frame";
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_EQ(PhaseOf(0), TouchPhase::Moved);
  EXPECT_EQ(Find(0)->deltaPosition, (Vec2{5, 0}));

  // The release gives the position too, so the touch ends at (36, 41) with no separate move event.
  Input::InjectMouseButton(0, false, {36, 41});
  Input::BeginFrame(kDt);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(PhaseOf(0), TouchPhase::Ended);
  EXPECT_EQ(Find(0)->position, (Vec2{36, 41}));

  Input::BeginFrame(kDt);
  EXPECT_FALSE(Input::GetMouseButtonUp(0)) << "Up lasts one frame";
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputMouse, MovingWithoutTheButtonMakesNoTouch) {
  Input::InjectMouseMove({3, 4});
  // Button 1 is reported as a button but makes no touch, unlike button 0.
  Input::InjectMouseButton(1, true, {3, 4});
  Input::BeginFrame(kDt);
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_EQ(Input::mousePosition(), (Vec2{3, 4}));
}

TEST_F(InputMouse, AClickBetweenFramesGivesDownThenUpAndKeepsOrder) {
  Input::InjectMouseButton(0, true, {1, 1});
  Input::InjectMouseMove({4, 1});
  // The order press, move, release has to survive the split: if the move were applied at once, the
  // press would be seen at (4, 1), where it did not happen.
  Input::InjectMouseButton(0, false, {4, 1});
  Input::BeginFrame(kDt);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  EXPECT_EQ(Input::mousePosition(), (Vec2{1, 1})) << "the later move waits with the release";
  EXPECT_EQ(PhaseOf(0), TouchPhase::Began);

  Input::BeginFrame(kDt);
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_EQ(Input::mousePosition(), (Vec2{4, 1}));
  EXPECT_EQ(PhaseOf(0), TouchPhase::Ended);
  // The held move shows up with the release: from (1, 1) to (4, 1) is (3, 0).
  EXPECT_EQ(Find(0)->deltaPosition, (Vec2{3, 0}));

  Input::BeginFrame(kDt);
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputMouse, MouseAsTouchCanBeSwitchedOff) {
  Input::SetMouseAsTouch(false);
  Input::InjectMouseButton(0, true, {1, 1});
  Input::BeginFrame(kDt);
  // The button itself still works; just the touch made from it is left out.
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputMouse, ScrollAddsUpForOneFrame) {
  Input::InjectMouseScroll({0, 1});
  Input::InjectMouseScroll({0, 2});
  // Both steps arrived before this frame and are summed, 1 + 2 = 3. The next frame starts again
  // from zero.
  Input::BeginFrame(kDt);
  EXPECT_EQ(Input::mouseScrollDelta(), (Vec2{0, 3}));
  Input::BeginFrame(kDt);
  EXPECT_EQ(Input::mouseScrollDelta(), (Vec2{0, 0}));
}

TEST_F(InputMouse, OutOfRangeButtonsReadAsUp) {
  // Pressing a button that is not tracked is ignored, and asking for one, even with a negative
  // number, gives false.
  Input::InjectMouseButton(5, true, {0, 0});
  Input::BeginFrame(kDt);
  EXPECT_FALSE(Input::GetMouseButton(5));
  EXPECT_FALSE(Input::GetMouseButton(-1));
  EXPECT_FALSE(Input::GetMouseButtonDown(3));
}

class InputKeys : public InputTouch {};

TEST_F(InputKeys, DownAndUpLastOneFrameAndRepeatsAreIgnored) {
  Input::InjectKey(KeyCode::Escape, true);
  Input::BeginFrame(kDt);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));

  // A second press without a release in between must not count as a new one, or holding the key
  // would trigger its action again and again.
  Input::InjectKey(KeyCode::Escape, true);  // auto-repeat
  Input::BeginFrame(kDt);
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));

  Input::InjectKey(KeyCode::Escape, false);
  Input::BeginFrame(kDt);
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
  Input::BeginFrame(kDt);
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
}

TEST_F(InputKeys, APressBetweenFramesIsSeenAsDownThenUp) {
  Input::InjectKey(KeyCode::Return, true);
  // The release of Return has to wait a frame for its press to be seen. Space was queued after it
  // and is still applied at once, so the waiting is per key and does not block the queue.
  Input::InjectKey(KeyCode::Return, false);
  Input::InjectKey(KeyCode::Space, true);
  Input::BeginFrame(kDt);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Return));
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::Return));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space)) << "other keys are not held back";
  Input::BeginFrame(kDt);
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Return));
  EXPECT_FALSE(Input::GetKey(KeyCode::Return));
}

// What the observer reports, frame by frame, injected again into a fresh
// input gives the same frames: held-back events are reported when applied.
TEST_F(InputTouch, ObservedEventsAreThoseEachFrameAppliedAndReplayTheSameFrames) {
  std::vector<std::vector<InputEvent>> seen;
  // Writes into the last list of seen, which is still empty while the events below are injected.
  // That works because the observer is called from BeginFrame, when an event is applied, and not
  // from Inject.
  Input::SetObserver([&seen](const InputEvent& e) { seen.back().push_back(e); });
  Input::InjectTouch(0, TouchPhase::Began, {5, 5});
  Input::InjectTouch(0, TouchPhase::Moved, {6, 5});
  Input::InjectTouch(0, TouchPhase::Ended, {6, 5});
  Input::InjectKey(KeyCode::Escape, true);
  Input::InjectKey(KeyCode::Escape, false);
  std::vector<std::vector<Touch>> frames;
  for (int f = 0; f < 3; ++f) {
    // Must come before BeginFrame, which calls the observer: it opens the list that this frame's
    // events go into.
    seen.emplace_back();
    Input::BeginFrame(kDt);
    // Copied, since the next frame changes the touches in place.
    frames.emplace_back(Input::touches().begin(), Input::touches().end());
  }
  ASSERT_EQ(seen.size(), 3u);
  ASSERT_EQ(seen[0].size(), 2u);  // the touch down and the key down
  EXPECT_EQ(seen[0][0].phase, TouchPhase::Began);
  EXPECT_EQ(seen[0][1].type, InputEvent::Type::Key);
  // The move, the end of the touch and the release of Escape, reported in the frame that applied
  // them and not in the one that queued them.
  ASSERT_EQ(seen[1].size(), 3u);  // held back one frame
  EXPECT_EQ(seen[1][0].phase, TouchPhase::Moved);
  EXPECT_EQ(seen[1][1].phase, TouchPhase::Ended);
  EXPECT_FALSE(seen[1][2].down);
  EXPECT_TRUE(seen[2].empty());

  // The replay must start with no finger or key down, as the recording did.
  Input::Reset();
  for (size_t f = 0; f < seen.size(); ++f) {
    // The events are already sorted by the frame that applied them, so none has to be held back
    // again and the frames line up one to one.
    for (const InputEvent& e : seen[f]) Input::Inject(e);
    Input::BeginFrame(kDt);
    // An ASSERT, because the loop below reads touches by the recorded count.
    ASSERT_EQ(Input::touchCount(), int(frames[f].size())) << "frame " << f;
    for (size_t t = 0; t < frames[f].size(); ++t) {
      EXPECT_EQ(Input::GetTouch(int(t)).phase, frames[f][t].phase) << "frame " << f;
      EXPECT_EQ(Input::GetTouch(int(t)).position, frames[f][t].position) << "frame " << f;
    }
  }
}

}  // namespace
}  // namespace engine
