#pragma once
// The thread on which the simulated advert SDK does its work and calls its
// listener back, as a phone SDK calls from its own threads. Tasks run one at
// a time, each when its delay has passed, in order of due time (then of
// posting). Destroying the worker drops the tasks not yet run and joins.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace TBPluginSDK::Desktop {

class DesktopAdsWorker {
 public:
  using Task = std::function<void()>;

  DesktopAdsWorker();
  ~DesktopAdsWorker();
  DesktopAdsWorker(const DesktopAdsWorker&) = delete;
  DesktopAdsWorker& operator=(const DesktopAdsWorker&) = delete;

  // Any thread.
  void Post(float delaySeconds, Task task);
  // Blocks until no task is queued or running, or the timeout passed; true
  // when idle. Tasks posted meanwhile by tasks count too.
  bool WaitIdle(std::chrono::milliseconds timeout);
  std::thread::id threadId() const { return m_threadId; }

  // Stops and joins every worker (at process exit, before the main-thread
  // queue the tasks report to goes away). Tasks not yet run are dropped.
  static void StopAll();

 private:
  void stop();
  using Clock = std::chrono::steady_clock;
  struct Key {
    Clock::time_point due;
    unsigned long long seq;
    bool operator<(const Key& o) const { return due != o.due ? due < o.due : seq < o.seq; }
  };

  void run();

  std::mutex m_lock;
  std::condition_variable m_wake;
  std::condition_variable m_idle;
  std::map<Key, Task> m_tasks;
  unsigned long long m_seq = 0;
  bool m_running = false;  // a task is being run
  bool m_stop = false;
  std::thread m_thread;
  std::thread::id m_threadId;
};

}  // namespace TBPluginSDK::Desktop
