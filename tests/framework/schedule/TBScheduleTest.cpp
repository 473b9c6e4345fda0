/*
 * Checks how a TBSchedule orders, times, pauses and removes the callbacks registered with it.
 * Probes are bound as handlers and registered under a pair of handler and target; each Update call
 * runs one pass, and the tests compare the names the probes logged or the arguments they stored.
 * The fixture shares one schedule and one log among the probes of a test, while the timer table
 * builds its own schedule for each row. Removal is deferred to the end of a pass, so several tests
 * look at count() and pendingRemovals() on both sides of an Update.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/schedule/TBSchedule.h"
#include "framework/schedule/TBScheduleTimer.h"

namespace Tamber {
namespace {

// A probe logs "name(arg)" for every call of its handler.
struct Probe {
  std::string name;
  // May stay null: the timer table passes nullptr and reads args alone.
  std::vector<std::string>* log = nullptr;
  // Gets one element per Tick call, so its size doubles as a call counter; Other leaves it
  // untouched.
  std::vector<float> args;
  void Tick(float dlt) {
    args.push_back(dlt);
    if (log) log->push_back(name);
  }
  void Other(float) {
    if (log) log->push_back(name + "'");
  }
  // Binds the address of this probe, so the probe must neither move nor go out of scope while a
  // schedule can still call it. Two calls give handlers that count as the same registration, which
  // is why Find and RemoveSchedule can be given a fresh tick().
  TBLoopHandler tick() { return TBLoopHandler::Bind<&Probe::Tick>(this); }
};

class ScheduleTest : public ::testing::Test {
 protected:
  // The probe points at the fixture's log, so all probes of one test write into a single sequence
  // and their relative order can be compared.
  Probe Make(const char* name) { return Probe{name, &log, {}}; }
  // Clears the log first, so the result holds the calls of this one pass, and returns a copy that
  // later passes do not alter.
  std::vector<std::string> Pass(float dlt = 1.0f / 60) {
    log.clear();
    sched.Update(dlt);
    return log;
  }

  TBSchedule sched;
  std::vector<std::string> log;
};

TEST_F(ScheduleTest, RunsInAscendingPriorityWhateverTheRegistrationOrder) {
  // Four of the six permutations, in which each kind comes first at least once and last at least
  // once.
  const int orders[][3] = {{0, 1, 2}, {2, 1, 0}, {1, 2, 0}, {2, 0, 1}};
  for (const auto& order : orders) {
    // A fresh schedule for each order: the fixture's would keep registrations whose probes died
    // with the previous round.
    TBSchedule s;
    Probe entry = Make("entry"), timer = Make("timer"), render = Make("render");
    for (int k : order) {
      if (k == 0) s.AddScheduleEntry(entry.tick(), &entry);        // 500
      if (k == 1) s.AddScheduleTimer(timer.tick(), &timer, 0.0f);  // 1000, every pass
      if (k == 2) s.AddScheduleRender(render.tick(), &render);     // 5000
    }
    log.clear();
    s.Update(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"entry", "timer", "render"}))
        << order[0] << order[1] << order[2];
  }
}

// Q is added after P with the same 700 and runs before it, while low runs first because of its 10,
// although it was added last.
TEST_F(ScheduleTest, EqualPrioritiesRunLaterRegistrationFirst) {
  Probe p = Make("P"), q = Make("Q"), low = Make("low");
  sched.AddScheduleEntry(p.tick(), &p, 700, false);
  sched.AddScheduleEntry(q.tick(), &q, 700, false);
  sched.AddScheduleEntry(low.tick(), &low, 10, false);
  EXPECT_EQ(Pass(), (std::vector<std::string>{"low", "Q", "P"}));
  // A later add re-sorts stably: P and Q keep their relative order.
  Probe r = Make("R");
  sched.AddScheduleEntry(r.tick(), &r, 700, false);
  EXPECT_EQ(Pass(), (std::vector<std::string>{"low", "R", "Q", "P"}));
}

// The same handler and target hit the existing registration, so the 900 is dropped and P still
// runs ahead of Q at 200. Only the last argument takes effect: with true, P stays counted but is
// no longer called.
TEST_F(ScheduleTest, ReAddingAnEntryOnlySetsItsPausedFlag) {
  Probe p = Make("P"), q = Make("Q");
  sched.AddScheduleEntry(p.tick(), &p, 100, false);
  sched.AddScheduleEntry(q.tick(), &q, 200, false);
  sched.AddScheduleEntry(p.tick(), &p, 900, false);  // priority stays 100
  EXPECT_EQ(sched.Find(p.tick(), &p)->priority(), 100);
  EXPECT_EQ(Pass(), (std::vector<std::string>{"P", "Q"}));
  sched.AddScheduleEntry(p.tick(), &p, 100, true);
  EXPECT_EQ(Pass(), (std::vector<std::string>{"Q"}));
  EXPECT_EQ(sched.count(), 2u);
}

// A timer's handler cannot read the frame time from its argument. 0.25 is exact in binary, so
// comparing the floats with == is reliable.
TEST_F(ScheduleTest, EntriesGetTheDeltaAndTimersGetZero) {
  Probe entry = Make("entry"), timer = Make("timer");
  sched.AddScheduleEntry(entry.tick(), &entry);
  sched.AddScheduleTimer(timer.tick(), &timer, 0.0f);
  sched.Update(0.25f);
  EXPECT_EQ(entry.args, (std::vector<float>{0.25f}));
  EXPECT_EQ(timer.args, (std::vector<float>{0.0f}));
}

// One row of the table: the timer's settings, the size and number of passes, and the passes in
// which a call is expected. A repeat of 0 or -1 sets no limit; a positive one is the total number
// of calls, the delayed first call included.
struct TimerCase {
  const char* what;
  float interval, delay;
  int repeat;
  float dlt;
  int passes;
  std::vector<int> callPasses;  // 1-based
  int goneAfter;                // pass after which it is removed; 0: stays
};
// googletest finds this by argument-dependent lookup, so a failing row is reported by its text and
// not as raw bytes.
void PrintTo(const TimerCase& c, std::ostream* os) { *os << c.what; }

class TimerTable : public ::testing::TestWithParam<TimerCase> {};

TEST_P(TimerTable, CallsAndSelfRemoval) {
  const TimerCase& c = GetParam();
  TBSchedule sched;
  Probe p{"t", nullptr, {}};
  sched.AddScheduleTimer(p.tick(), &p, c.interval, c.delay, c.repeat, 1000, false);
  std::vector<int> calls;
  int gone = 0;
  for (int pass = 1; pass <= c.passes; ++pass) {
    // Comparing the size before and after Update tells whether this pass called the probe; two
    // calls in one pass would still add one entry.
    const size_t before = p.args.size();
    sched.Update(c.dlt);
    if (p.args.size() > before) calls.push_back(pass);
    // Keeps the first pass that leaves the schedule empty; a timer that has used up its repeats is
    // gone at the end of the pass of its last call.
    if (!gone && sched.count() == 0) gone = pass;
  }
  EXPECT_EQ(calls, c.callPasses);
  EXPECT_EQ(gone, c.goneAfter);
}

// Interval 0.5 in steps of 0.2 is reached at 0.6, in pass 3, and then counting starts again from
// zero, giving 6 and 9. Carrying the surplus over would bring the third call forward to pass 8,
// where the total is 1.6. In the same way interval 1 at 0.3 fires at 1.2, in passes 4 and 8.
INSTANTIATE_TEST_SUITE_P(
    Timers, TimerTable,
    ::testing::Values(TimerCase{"interval 0.5 repeat 3 at 0.2", 0.5f, 0, 3, 0.2f, 12, {3, 6, 9}, 9},
                      TimerCase{"one-shot after delay 2 at 0.5", 0, 2, 1, 0.5f, 8, {4}, 4},
                      TimerCase{"interval 0 every pass, twice", 0, 0, 2, 0.1f, 5, {1, 2}, 2},
                      TimerCase{"forever interval 0", 0, 0, -1, 0.1f, 4, {1, 2, 3, 4}, 0},
                      TimerCase{"forever interval 1 at 0.3", 1, 0, 0, 0.3f, 8, {4, 8}, 0},
                      // After the delayed call the next interval counts from that call.
                      TimerCase{"delay 2 then interval 1, three calls", 1, 2, 3, 0.5f, 10, {4, 6, 8}, 8},
                      TimerCase{"forever after a delay", 1, 1, 0, 0.5f, 6, {2, 4, 6}, 0}));

// Five paused passes of 0.4 add nothing to the 0.4 already counted. After resuming, 0.8 is still
// below the interval and 1.2 fires.
TEST_F(ScheduleTest, PausedTimerKeepsItsTimeUntilResumed) {
  Probe p = Make("t");
  sched.AddScheduleTimer(p.tick(), &p, 1.0f, 0, -1, 1000, false);
  sched.Update(0.4f);
  sched.PauseShcedule(p.tick(), &p);
  for (int i = 0; i < 5; ++i) sched.Update(0.4f);
  // The cast is valid because this pair was registered through AddScheduleTimer; static_cast would
  // not notice an ordinary entry.
  const auto* timer = static_cast<const TBScheduleTimer*>(sched.Find(p.tick(), &p));
  EXPECT_FLOAT_EQ(timer->elapsed(), 0.4f);
  sched.ResumeShcedule(p.tick(), &p);
  sched.Update(0.4f);
  EXPECT_TRUE(p.args.empty());
  sched.Update(0.4f);  // 1.2 >= 1
  EXPECT_EQ(p.args.size(), 1u);
}

// The removal is still pending when the same pair is added, so the add cancels it and resets both
// the elapsed time and the call count. Without the reset, 0.6 + 0.6 = 1.2 would already cause a
// call in the next pass.
TEST_F(ScheduleTest, RemoveThenAddTimerInOneFrameReArmsIt) {
  Probe p = Make("t");
  sched.AddScheduleTimer(p.tick(), &p, 1.0f, 0, 2, 1000, false);
  sched.Update(0.6f);
  sched.RemoveSchedule(p.tick(), &p);
  EXPECT_EQ(sched.pendingRemovals(), 1);
  sched.AddScheduleTimer(p.tick(), &p, 1.0f, 0, 2, 1000, false);
  EXPECT_EQ(sched.pendingRemovals(), 0);
  const auto* timer = static_cast<const TBScheduleTimer*>(sched.Find(p.tick(), &p));
  EXPECT_EQ(timer->elapsed(), 0.0f);
  EXPECT_EQ(timer->timerExecuted(), 0);
  sched.Update(0.6f);  // elapsed 0.6 again: no call, still registered
  EXPECT_TRUE(p.args.empty());
  EXPECT_EQ(sched.count(), 1u);
  sched.Update(0.6f);
  EXPECT_EQ(p.args.size(), 1u);
}

// Unlike an ordinary entry, which keeps its priority when added again, a timer takes the new one:
// A moves from 100 to 300 and so behind B at 200.
TEST_F(ScheduleTest, ReArmingATimerWithAnotherPriorityResorts) {
  Probe a = Make("A"), b = Make("B");
  // This shorter form takes interval, priority and the paused flag; the longer one used above has
  // delay and repeat between interval and priority.
  sched.AddScheduleTimer(a.tick(), &a, 0.0f, 100, false);
  sched.AddScheduleTimer(b.tick(), &b, 0.0f, 200, false);
  EXPECT_EQ(Pass(), (std::vector<std::string>{"A", "B"}));
  sched.AddScheduleTimer(a.tick(), &a, 0.0f, 300, false);
  EXPECT_EQ(Pass(), (std::vector<std::string>{"B", "A"}));
}

TEST_F(ScheduleTest, RemovalDuringAPassSkipsWhatIsNotReachedAndAppliesAtTheEnd) {
  Probe late = Make("late"), killer = Make("killer");
  // Removes its victim from inside the running pass. At priority 100 it runs before the victim's
  // 200, so the victim is already marked when its turn comes and is skipped, while its
  // registration is erased only when the pass ends.
  struct Killer {
    TBSchedule* s;
    Probe* victim;
    std::vector<std::string>* log;
    void Tick(float) {
      log->push_back("killer");
      s->RemoveSchedule(victim->tick(), victim);
    }
  } k{&sched, &late, &log};
  sched.AddScheduleEntry(TBLoopHandler::Bind<&Killer::Tick>(&k), &k, 100, false);
  sched.AddScheduleEntry(late.tick(), &late, 200, false);
  EXPECT_EQ(Pass(), (std::vector<std::string>{"killer"}));
  EXPECT_EQ(sched.count(), 1u);
  EXPECT_EQ(sched.pendingRemovals(), 0);
}

TEST_F(ScheduleTest, RegistrationAddedDuringAPassFirstRunsNextPass) {
  Probe added = Make("added");
  // Registers a new entry while the pass is running. In the second pass it adds the same pair
  // again, which just sets the paused flag to false and creates no duplicate.
  struct Adder {
    TBSchedule* s;
    Probe* p;
    std::vector<std::string>* log;
    void Tick(float) {
      log->push_back("adder");
      s->AddScheduleEntry(p->tick(), p, 1, false);  // lower priority: would run before
    }
  } a{&sched, &added, &log};
  sched.AddScheduleEntry(TBLoopHandler::Bind<&Adder::Tick>(&a), &a, 500, false);
  EXPECT_EQ(Pass(), (std::vector<std::string>{"adder"}));
  EXPECT_EQ(Pass(), (std::vector<std::string>{"added", "adder"}));
}

TEST_F(ScheduleTest, PairsAreKeyedByTargetAndHandler) {
  Probe p = Make("P"), q = Make("Q");
  sched.AddScheduleEntry(p.tick(), &p);
  sched.AddScheduleEntry(TBLoopHandler::Bind<&Probe::Other>(&p), &p);  // same target, other function
  sched.AddScheduleEntry(q.tick(), &q);
  EXPECT_EQ(sched.count(), 3u);
  // Both halves of the pair must match. A handler of q under target p finds nothing, and the call
  // returns without an error and without a pending removal.
  sched.RemoveSchedule(TBLoopHandler::Bind<&Probe::Tick>(&q), &p);  // q's handler under p: none
  sched.PauseShcedule(q.tick(), &p);
  EXPECT_EQ(sched.pendingRemovals(), 0);
  EXPECT_EQ(Pass().size(), 3u);
  // Takes every registration of p, whichever function it is bound to, hence two pending removals.
  sched.RemoveAllSchedule(&p);
  EXPECT_EQ(sched.pendingRemovals(), 2);
  EXPECT_EQ(Pass(), (std::vector<std::string>{"Q"}));
  EXPECT_EQ(sched.count(), 1u);
  EXPECT_EQ(sched.Find(p.tick(), &p), nullptr);
}

TEST_F(ScheduleTest, HandlerErrorStopsThePassAndRemovalsWaitForACompletePass) {
  Probe after = Make("after"), gone = Make("gone");
  struct Thrower {
    // Lets one registration throw in the first pass and return normally in the second.
    bool armed = true;
    void Tick(float) {
      if (armed) throw std::runtime_error("boom");
    }
  } t;
  sched.AddScheduleEntry(gone.tick(), &gone, 1, false);
  sched.AddScheduleEntry(TBLoopHandler::Bind<&Thrower::Tick>(&t), &t, 2, false);
  sched.AddScheduleEntry(after.tick(), &after, 3, false);
  // Marked before the pass that fails. The count stays 3 after the exception because the end of
  // the pass was not reached, and drops to 2 after the next complete one.
  sched.RemoveSchedule(gone.tick(), &gone);
  EXPECT_THROW(sched.Update(0.1f), std::runtime_error);
  EXPECT_TRUE(after.args.empty());
  EXPECT_EQ(sched.count(), 3u);
  t.armed = false;
  sched.Update(0.1f);
  EXPECT_EQ(after.args.size(), 1u);
  EXPECT_EQ(sched.count(), 2u);
}

TEST_F(ScheduleTest, RenderEntriesAlwaysRunLast) {
  Probe render = Make("render"), high = Make("high");
  sched.AddScheduleRender(render.tick(), &render);
  // One below the fixed priority of render entries, and registered later, yet it still runs first.
  sched.AddScheduleEntry(high.tick(), &high, 4999, false);
  EXPECT_EQ(Pass(), (std::vector<std::string>{"high", "render"}));
  EXPECT_EQ(sched.Find(render.tick(), &render)->priority(), 5000);
}

TEST_F(ScheduleTest, IdsIncreaseFromOne) {
  Probe a = Make("A"), b = Make("B");
  sched.AddScheduleEntry(a.tick(), &a);
  sched.AddScheduleEntry(b.tick(), &b);
  const int first = sched.Find(a.tick(), &a)->ID();
  // The first id needs only to be 1 or more, so the test holds whether ids are counted per
  // schedule or across the process; the second must follow it directly.
  EXPECT_GE(first, 1);
  EXPECT_EQ(sched.Find(b.tick(), &b)->ID(), first + 1);
}

}  // namespace
}  // namespace Tamber
