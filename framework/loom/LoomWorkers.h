#pragma once
// A bounded pool for background actions: at most `maxThreads` run at once.
// A caller that finds the pool full sleeps in steps of 100 ms until a place
// frees up (so never call it from an action the pool is running). Knows
// nothing of the engine.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Tamber {

class LoomWorkers {
 public:
  static constexpr int maxThreads = 8;
  static constexpr std::chrono::milliseconds kFullSleep{100};

  static LoomWorkers& Get();

  LoomWorkers() = default;
  // Waits for the running actions, then stops the threads.
  ~LoomWorkers();
  LoomWorkers(const LoomWorkers&) = delete;
  LoomWorkers& operator=(const LoomWorkers&) = delete;

  // Blocks while the pool is full, then hands the action to a worker.
  void Run(std::function<void()> action);

  // Background actions taken and not yet finished.
  int numThreads() const { return m_numThreads.load(); }
  // How many 100 ms sleeps callers have made waiting for a place.
  long long fullSleeps() const { return m_fullSleeps.load(); }

 private:
  void WorkerLoop();
  void RunAction(std::function<void()>& action);

  std::atomic<int> m_numThreads{0};
  std::atomic<long long> m_fullSleeps{0};

  std::mutex m_lock;
  std::condition_variable m_wake;
  std::deque<std::function<void()>> m_tasks;
  std::vector<std::thread> m_threads;
  bool m_stopping = false;
};

}  // namespace Tamber
