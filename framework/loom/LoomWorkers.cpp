#include "framework/loom/LoomWorkers.h"

#include <exception>

#include "engine/log/Log.h"

namespace Tamber {

LoomWorkers& LoomWorkers::Get() {
  static LoomWorkers workers;
  return workers;
}

LoomWorkers::~LoomWorkers() {
  {
    std::lock_guard lock(m_lock);
    m_stopping = true;
  }
  m_wake.notify_all();
  for (std::thread& t : m_threads) t.join();
}

void LoomWorkers::Run(std::function<void()> action) {
  // Take a place with one atomic step, so that callers racing for the last
  // place cannot both get it.
  int running = m_numThreads.load();
  for (;;) {
    if (running >= maxThreads) {
      m_fullSleeps.fetch_add(1);
      std::this_thread::sleep_for(kFullSleep);
      running = m_numThreads.load();
      continue;
    }
    if (m_numThreads.compare_exchange_weak(running, running + 1)) break;
  }
  {
    std::lock_guard lock(m_lock);
    m_tasks.push_back(std::move(action));
    // One thread per place: a taken place always finds a free worker.
    if (m_threads.size() < static_cast<size_t>(maxThreads) &&
        m_threads.size() < static_cast<size_t>(m_numThreads.load()))
      m_threads.emplace_back([this] { WorkerLoop(); });
  }
  m_wake.notify_one();
}

void LoomWorkers::WorkerLoop() {
  for (;;) {
    std::function<void()> action;
    {
      std::unique_lock lock(m_lock);
      m_wake.wait(lock, [this] { return m_stopping || !m_tasks.empty(); });
      if (m_tasks.empty()) return;  // stopping
      action = std::move(m_tasks.front());
      m_tasks.pop_front();
    }
    RunAction(action);
  }
}

void LoomWorkers::RunAction(std::function<void()>& action) {
  try {
    if (action) action();
  } catch (const std::exception& e) {
    // Nobody waits for a background action; an error must not end the process.
    engine::log::Error(std::string("Loom: background action failed: ") + e.what());
  } catch (...) {
    engine::log::Error("Loom: background action failed");
  }
  action = nullptr;  // release what it holds before the place frees up
  m_numThreads.fetch_sub(1);
}

}  // namespace Tamber
