/*
 * Checks a table of handlers whose requests are merged and run from a schedule. ExecuteHandler
 * merely raises a flag for a tag; the manager's entry in TBSchedule then walks the raised tags
 * once per Update, in ascending order. The tests drive that by hand through Pass and compare the
 * log of executed tags. Much of it concerns flags that change while a pass is under way.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

#include "framework/schedule/TBExecuteMgr.h"
#include "framework/schedule/TBSchedule.h"

namespace Tamber {
namespace {

class ExecuteMgrTest : public ::testing::Test {
 protected:
  // Four slots, so the valid tags are 0 to 3.
  void SetUp() override { mgr.Init(4, sched); }
  // Stands for one frame.
  void Pass() { sched.Update(1.0f / 60); }
  // The handler keeps a pointer to the fixture, so it must not outlive it.
  SExecuteHandler Logger(int tag) {
    return [this, tag] { log.push_back(tag); };
  }

  TBSchedule sched;  // outlives the manager, which unregisters from it
  TBExecuteMgr mgr;
  std::vector<int> log;
};

TEST_F(ExecuteMgrTest, ManyRequestsInAFrameRunTheHandlerOnceInTheNextPass) {
  mgr.RegisterHandler(0, Logger(0));
  for (int i = 0; i < 5; ++i) mgr.ExecuteHandler(0);
  EXPECT_TRUE(log.empty());
  Pass();
  EXPECT_EQ(log, (std::vector<int>{0}));
  Pass();
  EXPECT_EQ(log, (std::vector<int>{0}));
}

// One cancel undoes both requests, since a tag holds a flag and not a counter.
TEST_F(ExecuteMgrTest, CancelBeforeThePassPreventsTheCall) {
  mgr.RegisterHandler(0, Logger(0));
  mgr.ExecuteHandler(0);
  mgr.ExecuteHandler(0);
  mgr.CancelHandler(0);
  Pass();
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(mgr.IsRaised(0));
}

TEST_F(ExecuteMgrTest, TagsRunInAscendingOrderAndHandlersMayRaiseOthers) {
  mgr.RegisterHandler(0, Logger(0));
  mgr.RegisterHandler(1, [this] {
    log.push_back(1);
    mgr.ExecuteHandler(3);  // higher: this pass
    mgr.ExecuteHandler(0);  // lower: next pass
    mgr.ExecuteHandler(1);  // its own, still raised: ignored
  });
  mgr.RegisterHandler(3, Logger(3));
  mgr.ExecuteHandler(1);
  Pass();
  EXPECT_EQ(log, (std::vector<int>{1, 3}));
  Pass();
  // The request for 0 came after the pass had gone by that tag, so it waited. The handler's
  // request for itself left nothing behind, as the third pass shows.
  EXPECT_EQ(log, (std::vector<int>{1, 3, 0}));
  Pass();
  EXPECT_EQ(log, (std::vector<int>{1, 3, 0}));
}

// Cancelling or calling at once a raised tag from inside the pass must not
// unbalance the count of raised tags, or later requests would never run.
TEST_F(ExecuteMgrTest, TagsLoweredDuringThePassStillRunWhenRaisedLater) {
  const std::function<void(int)> lowerings[] = {
      [this](int t) { mgr.CancelHandler(t); },
      [this](int t) { mgr.ExecuteImmediateHandler(t); },
  };
  for (const auto& lower : lowerings) {
    log.clear();
    // Runs first, while tag 2 is still raised and waiting in the same pass.
    mgr.RegisterHandler(0, [&] { lower(2); });
    mgr.RegisterHandler(2, Logger(2));
    mgr.ExecuteHandler(0);
    mgr.ExecuteHandler(2);
    Pass();
    // Empty after cancelling, {2} after the immediate call. Later entries are compared from this
    // point, so both cases share one expectation.
    const std::vector<int> before = log;
    // Replaces the lowering handler, so the following passes leave tag 2 alone.
    mgr.RegisterHandler(0, Logger(0));
    mgr.ExecuteHandler(2);
    Pass();
    mgr.ExecuteHandler(0);
    Pass();
    EXPECT_EQ(std::vector<int>(log.begin() + static_cast<long>(before.size()), log.end()),
              (std::vector<int>{2, 0}));
    EXPECT_FALSE(mgr.IsRaised(2));
  }
}

// The immediate call runs before it returns and clears the flag, so the pass does not repeat it.
TEST_F(ExecuteMgrTest, ImmediateCallDropsThePendingOne) {
  mgr.RegisterHandler(2, Logger(2));
  mgr.ExecuteHandler(2);
  mgr.ExecuteImmediateHandler(2);
  EXPECT_EQ(log, (std::vector<int>{2}));
  Pass();
  EXPECT_EQ(log, (std::vector<int>{2}));
}

TEST_F(ExecuteMgrTest, EmptySlotsAreNeitherRaisedNorCalled) {
  // A request for an empty slot is dropped, not kept for a handler registered later.
  mgr.ExecuteHandler(1);
  EXPECT_FALSE(mgr.IsRaised(1));
  mgr.ExecuteImmediateHandler(1);  // nothing to call
  mgr.RegisterHandler(1, Logger(1));
  mgr.ExecuteHandler(1);
  mgr.RemoveHandler(1);
  EXPECT_TRUE(mgr.IsRaised(1));  // the flag stays, the pass calls nothing
  Pass();
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(mgr.IsRaised(1));
}

TEST_F(ExecuteMgrTest, TagsOutsideTheTableAreRejected) {
  const std::function<void(int)> operations[] = {
      [this](int t) { mgr.RegisterHandler(t, Logger(t)); },
      [this](int t) { mgr.RemoveHandler(t); },
      [this](int t) { mgr.ExecuteHandler(t); },
      [this](int t) { mgr.ExecuteImmediateHandler(t); },
      [this](int t) { mgr.CancelHandler(t); },
  };
  for (const auto& op : operations)
    for (int tag : {-1, 4, 100}) EXPECT_THROW(op(tag), std::out_of_range) << tag;
  // The last valid tag is accepted by the same operations, whether or not its slot holds a
  // handler.
  for (const auto& op : operations) EXPECT_NO_THROW(op(3));
}

TEST_F(ExecuteMgrTest, AFailingHandlerCanRunAgainLater) {
  bool fail = true;
  mgr.RegisterHandler(0, [&] {
    if (fail) throw std::runtime_error("disk full");
    log.push_back(0);
  });
  mgr.RegisterHandler(2, Logger(2));
  mgr.ExecuteHandler(0);
  mgr.ExecuteHandler(2);
  EXPECT_THROW(Pass(), std::runtime_error);
  // The flag is lowered although the handler threw; left raised, it would make later requests for
  // this tag be ignored.
  EXPECT_FALSE(mgr.IsRaised(0));
  fail = false;
  Pass();  // tag 2, raised before the failure, still runs
  // Tag 0 is missing: a failed call is not retried until it is requested again.
  EXPECT_EQ(log, (std::vector<int>{2}));
  mgr.ExecuteHandler(0);
  Pass();
  EXPECT_EQ(log, (std::vector<int>{2, 0}));
}

TEST(ExecuteMgrInitTest, RegistersItsPassAsAPerFrameEntry) {
  TBSchedule sched;
  {
    TBExecuteMgr mgr;
    mgr.Init(1, sched);
    EXPECT_EQ(sched.count(), 1u);
    // A negative table size is refused.
    EXPECT_THROW(mgr.Init(-1, sched), std::out_of_range);
  }
  // The inner block has ended, so the manager is gone while the schedule lives on.
  sched.Update(0);  // the destroyed manager's entry is dropped, never called
  EXPECT_EQ(sched.count(), 0u);
}

}  // namespace
}  // namespace Tamber
