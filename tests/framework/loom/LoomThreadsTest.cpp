// Thread tests of the main-thread queue and the worker pool. They use no
// engine code, so they also build with ThreadSanitizer (loom_tsan_tests).

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <limits>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "framework/loom/LoomQueue.h"
#include "framework/loom/LoomWorkers.h"

namespace Tamber {
namespace {

using namespace std::chrono_literals;
// A drain time later than a finite due time, so draining with it flushes whatever is still
// delayed.
constexpr double kForever = std::numeric_limits<double>::infinity();

// One executed action as recorded by the draining thread. A seq of -1 means the parameter handed
// to the action did not match the index it was queued with.
struct Item {
  int producer;
  int seq;
};

TEST(LoomQueueTest, EightProducersKeepTheirOrderAndEveryItemRunsOnceOnTheDrainingThread) {
  constexpr int kProducers = 8, kItems = 2000;
  LoomQueue q;
  std::vector<Item> ran;  // touched only by the draining thread
  const std::thread::id mainId = std::this_thread::get_id();
  std::atomic<int> wrongThread{0};
  std::atomic<int> done{0};
  std::vector<std::thread> producers;
  for (int p = 0; p < kProducers; ++p)
    producers.emplace_back([&, p] {
      for (int i = 0; i < kItems; ++i) {
        // Half of them delayed into the past: due at the next drain.
        auto action = [&, p, i](const std::any& param) {
          // Counted rather than asserted here, and atomic because an action on a wrong thread
          // could run alongside others.
          if (std::this_thread::get_id() != mainId) ++wrongThread;
          ran.push_back({p, std::any_cast<int>(param) == i ? i : -1});
        };
        // Odd numbers go through the delayed list and even ones through the immediate one, 1000 of
        // each per producer. A due time of -1.0 already lies before the time 0 used by the drains
        // below.
        if (i % 2)
          q.QueueAt(-1.0, action, i);
        else
          q.Queue(action, i);
      }
      // Raised after the producer's last queue call, so a full count means nothing more will be
      // added.
      ++done;
    });
  // Drain while the producers run; the counts are read under the producers' feet too.
  for (;;) {
    // Must be read before the counts. Once the producers are finished, a zero count proves the
    // queue is empty; read the other way round, a producer could add its last items between the
    // two reads and the loop would end without running them.
    const bool producing = done.load() < kProducers;
    const size_t waiting = q.pendingCount() + q.delayedCount();
    q.Drain(0);
    if (!producing && waiting == 0) break;
    std::this_thread::yield();
  }
  for (auto& t : producers) t.join();

  ASSERT_EQ(ran.size(), static_cast<size_t>(kProducers * kItems));
  EXPECT_EQ(wrongThread.load(), 0);
  // Within each producer, immediate items keep their order, and so do delayed ones.
  std::map<int, std::vector<int>> even, odd;
  // Split by parity because the order between an immediate and a delayed item of one producer is
  // not part of what is checked.
  for (const Item& it : ran) {
    ASSERT_GE(it.seq, 0) << "parameter mixed up";
    (it.seq % 2 ? odd : even)[it.producer].push_back(it.seq);
  }
  for (auto* m : {&even, &odd})
    for (auto& [p, seqs] : *m) {
      EXPECT_TRUE(std::is_sorted(seqs.begin(), seqs.end())) << p;
      EXPECT_EQ(seqs.size(), static_cast<size_t>(kItems / 2));
    }
}

TEST(LoomQueueTest, ActionsQueuedWhileDrainingRunAtTheNextDrain) {
  LoomQueue q;
  std::vector<int> log;
  q.Queue(
      [&](const std::any&) {
        log.push_back(1);
        // Queued from inside the drain, so the first drain logs 1 and 2 and the second one adds 3.
        q.Queue([&](const std::any&) { log.push_back(3); }, {});
      },
      {});
  q.Queue([&](const std::any&) { log.push_back(2); }, {});
  q.Drain(0);
  EXPECT_EQ(log, (std::vector<int>{1, 2}));
  q.Drain(0);
  EXPECT_EQ(log, (std::vector<int>{1, 2, 3}));
}

// The due time decides whether an item runs in a drain, not its place among the others: 20 is due
// at 2.0 and still runs before 10, due at 1.0. An item due exactly at the drain time counts as
// due.
TEST(LoomQueueTest, DelayedItemsRunWhenDueInListOrder) {
  LoomQueue q;
  std::vector<int> log;
  auto logger = [&](const std::any& p) { log.push_back(std::any_cast<int>(p)); };
  q.QueueAt(2.0, logger, 20);
  q.QueueAt(1.0, logger, 10);
  q.QueueAt(3.0, logger, 30);
  q.QueueAt(1.5, logger, 15);
  q.Drain(0.5);
  EXPECT_TRUE(log.empty());
  q.Drain(2.0);  // due: 20, 10, 15 in the order they were queued
  EXPECT_EQ(log, (std::vector<int>{20, 10, 15}));
  EXPECT_EQ(q.delayedCount(), 1u);
  q.Drain(kForever);
  EXPECT_EQ(log, (std::vector<int>{20, 10, 15, 30}));
}

// The exception passes out of Drain to its caller. The action that threw is gone and is not tried
// again, while 3 stays queued ahead of the later 4.
TEST(LoomQueueTest, AFailingActionLeavesTheRestForTheNextDrain) {
  LoomQueue q;
  std::vector<int> log;
  q.Queue([&](const std::any&) { log.push_back(1); }, {});
  q.Queue([](const std::any&) { throw std::runtime_error("callback failed"); }, {});
  q.Queue([&](const std::any&) { log.push_back(3); }, {});
  EXPECT_THROW(q.Drain(0), std::runtime_error);
  q.Queue([&](const std::any&) { log.push_back(4); }, {});
  q.Drain(0);
  EXPECT_EQ(log, (std::vector<int>{1, 3, 4}));
}

// Background actions that hold their place until released.
class Gate {
 public:
  // Counts itself in, then blocks until it can take one permit. The predicate also covers permits
  // released before the wait began.
  void Wait() {
    std::unique_lock lock(m_);
    ++waiting_;
    cv_.notify_all();
    cv_.wait(lock, [this] { return released_ > 0; });
    --released_;
  }
  void Release(int n) {
    std::lock_guard lock(m_);
    released_ += n;
    // Callers of Wait and AwaitWaiting share one condition variable, so waking a single thread
    // could pick one whose condition does not hold.
    cv_.notify_all();
  }
  void AwaitWaiting(int n) {
    std::unique_lock lock(m_);
    cv_.wait(lock, [&] { return waiting_ >= n; });
  }

 private:
  std::mutex m_;
  std::condition_variable cv_;
  // Total arrivals so far; it does not drop when an action is let go. That is why the ninth
  // arrival can be awaited as maxThreads + 1 after one has left.
  int waiting_ = 0;
  // Permits not yet taken; each passing Wait uses up one.
  int released_ = 0;
};

TEST(LoomWorkersTest, NinthActionWaitsInSleepsUntilAPlaceFrees) {
  LoomWorkers pool;
  Gate gate;
  std::atomic<int> running{0}, peak{0};
  auto held = [&] {
    const int now = ++running;
    int p = peak.load();
    // Raises peak to now unless another thread has stored a higher value. A failed exchange
    // reloads p, so the comparison is repeated with the fresh value.
    while (now > p && !peak.compare_exchange_weak(p, now)) {
    }
    gate.Wait();
    --running;
  };
  for (int i = 0; i < LoomWorkers::maxThreads; ++i) pool.Run(held);
  // Makes sure the eight actions are really running before the ninth is handed over.
  gate.AwaitWaiting(LoomWorkers::maxThreads);
  EXPECT_EQ(pool.numThreads(), 8);

  std::atomic<bool> ninthHandedOver{false};
  // Needs its own thread because Run blocks while the pool is full, and this thread has to open
  // the gate.
  std::thread caller([&] {
    pool.Run(held);
    ninthHandedOver = true;
  });
  while (pool.fullSleeps() == 0) std::this_thread::sleep_for(1ms);
  EXPECT_FALSE(ninthHandedOver.load());  // asleep while all 8 run
  gate.Release(1);
  caller.join();
  EXPECT_TRUE(ninthHandedOver.load());
  gate.AwaitWaiting(LoomWorkers::maxThreads + 1);
  // Seven of the first eight actions and the ninth are still held, so eight permits empty the
  // pool.
  gate.Release(LoomWorkers::maxThreads);
  while (pool.numThreads() > 0) std::this_thread::sleep_for(1ms);
  EXPECT_EQ(peak.load(), 8);
}

TEST(LoomWorkersTest, EightProducersNeverExceedTheCap) {
  LoomWorkers pool;
  std::atomic<int> running{0}, peak{0}, finished{0};
  constexpr int kProducers = 8, kEach = 40;
  std::vector<std::thread> producers;
  for (int p = 0; p < kProducers; ++p)
    producers.emplace_back([&] {
      for (int i = 0; i < kEach; ++i)
        pool.Run([&] {
          const int now = ++running;
          int seen = peak.load();
          while (now > seen && !peak.compare_exchange_weak(seen, now)) {
          }
          std::this_thread::sleep_for(200us);
          --running;
          ++finished;
        });
    });
  // Joining shows that the 320 actions were handed over, not that they have finished; the wait on
  // finished covers that.
  for (auto& t : producers) t.join();
  while (finished.load() < kProducers * kEach) std::this_thread::sleep_for(1ms);
  EXPECT_LE(peak.load(), LoomWorkers::maxThreads);
  // A worker leaves the count just after its last action returned.
  const auto deadline = std::chrono::steady_clock::now() + 5s;
  // Bounded, so a place that is not given back shows as a failed expectation instead of a hang.
  while (pool.numThreads() > 0 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(1ms);
  EXPECT_EQ(pool.numThreads(), 0);
}

TEST(LoomWorkersTest, AFailingActionStillFreesItsPlace) {
  LoomWorkers pool;
  std::atomic<int> after{0};
  // 24 failures against a cap of eight: if a throwing action kept its place, the pool would fill
  // up and a later Run would block.
  for (int i = 0; i < 3 * LoomWorkers::maxThreads; ++i)
    pool.Run([] { throw std::runtime_error("background failure"); });
  pool.Run([&] { ++after; });
  while (after.load() == 0 || pool.numThreads() > 0) std::this_thread::sleep_for(1ms);
  EXPECT_EQ(pool.numThreads(), 0);
}

}  // namespace
}  // namespace Tamber
