/*
 * Runs delayed tasks on a thread of its own for each worker, taking them from a map sorted by due
 * time. Post adds under m_lock and wakes the thread; run waits for the earliest task and executes
 * it with the lock released, so a task may post others. Live workers are also listed in g_live,
 * under a separate lock, for StopAll to find.
 */
#include "services/sdk/desktop/DesktopAdsWorker.h"

#include <cstdlib>
#include <exception>
#include <set>
#include <string>

#include "engine/log/Log.h"
#include "framework/loom/Loom.h"

namespace TBPluginSDK::Desktop {

namespace {
std::mutex g_liveLock;
std::set<DesktopAdsWorker*> g_live;
}  // namespace

DesktopAdsWorker::DesktopAdsWorker() {
  // The queue the tasks report to exists first, so it is destroyed after
  // the exit handler has stopped the workers.
  Tamber::Loom::queue();
  static std::once_flag registered;
  std::call_once(registered, [] { std::atexit(&DesktopAdsWorker::StopAll); });
  m_thread = std::thread([this] { run(); });
  m_threadId = m_thread.get_id();
  std::lock_guard lock(g_liveLock);
  g_live.insert(this);
}

DesktopAdsWorker::~DesktopAdsWorker() {
  {
    std::lock_guard lock(g_liveLock);
    // Taken off the list before stopping, so that StopAll no longer reaches a worker that is going
    // away.
    g_live.erase(this);
  }
  stop();
}

void DesktopAdsWorker::stop() {
  {
    std::lock_guard lock(m_lock);
    m_stop = true;
    m_tasks.clear();
  }
  m_wake.notify_all();
  // A thread must not join itself, and a second stop finds the thread no longer joinable.
  if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id()) m_thread.join();
}

void DesktopAdsWorker::StopAll() {
  std::lock_guard lock(g_liveLock);
  for (DesktopAdsWorker* w : g_live) w->stop();
}

void DesktopAdsWorker::Post(float delaySeconds, Task task) {
  const auto delay = std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<float>(delaySeconds > 0 ? delaySeconds : 0));
  {
    std::lock_guard lock(m_lock);
    if (m_stop) return;
    // The sequence number keeps keys with the same due time distinct; without it emplace would
    // discard the second task.
    m_tasks.emplace(Key{Clock::now() + delay, m_seq++}, std::move(task));
  }
  m_wake.notify_all();
}

bool DesktopAdsWorker::WaitIdle(std::chrono::milliseconds timeout) {
  std::unique_lock lock(m_lock);
  // m_running covers the task that has left the map but not yet finished.
  return m_idle.wait_for(lock, timeout, [this] { return m_tasks.empty() && !m_running; });
}

void DesktopAdsWorker::run() {
  std::unique_lock lock(m_lock);
  for (;;) {
    if (m_stop) return;
    if (m_tasks.empty()) {
      m_idle.notify_all();
      m_wake.wait(lock);
      continue;
    }
    auto first = m_tasks.begin();
    // A copy: stop() may free the task's node while this thread waits.
    const Clock::time_point due = first->first.due;
    if (due > Clock::now()) {
      // Post and stop also end this wait, so the loop starts over: an earlier task may now be
      // first, or none at all.
      m_wake.wait_until(lock, due);
      continue;
    }
    Task task = std::move(first->second);
    m_tasks.erase(first);
    m_running = true;
    lock.unlock();
    // A std::exception leaving the thread function would terminate the process; caught here, it
    // costs only its own task.
    try {
      task();
    } catch (const std::exception& e) {
      engine::log::Error(std::string("DesktopAdsWorker: ") + e.what());
    }
    lock.lock();
    m_running = false;
  }
}

}  // namespace TBPluginSDK::Desktop
