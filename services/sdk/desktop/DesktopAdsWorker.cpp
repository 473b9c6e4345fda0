#include "services/sdk/desktop/DesktopAdsWorker.h"

#include <exception>
#include <string>

#include "framework/tables/DiagnosticLog.h"

namespace TBPluginSDK::Desktop {

DesktopAdsWorker::DesktopAdsWorker() : m_thread([this] { run(); }) {}

DesktopAdsWorker::~DesktopAdsWorker() {
  {
    std::lock_guard lock(m_lock);
    m_stop = true;
    m_tasks.clear();
  }
  m_wake.notify_all();
  m_thread.join();
}

void DesktopAdsWorker::Post(float delaySeconds, Task task) {
  const auto delay = std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<float>(delaySeconds > 0 ? delaySeconds : 0));
  {
    std::lock_guard lock(m_lock);
    if (m_stop) return;
    m_tasks.emplace(Key{Clock::now() + delay, m_seq++}, std::move(task));
  }
  m_wake.notify_all();
}

bool DesktopAdsWorker::WaitIdle(std::chrono::milliseconds timeout) {
  std::unique_lock lock(m_lock);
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
    if (first->first.due > Clock::now()) {
      m_wake.wait_until(lock, first->first.due);
      continue;
    }
    Task task = std::move(first->second);
    m_tasks.erase(first);
    m_running = true;
    lock.unlock();
    try {
      task();
    } catch (const std::exception& e) {
      Tamber::LogDiagnostic(std::string("[ERROR] DesktopAdsWorker: ") + e.what());
    }
    lock.lock();
    m_running = false;
  }
}

}  // namespace TBPluginSDK::Desktop
