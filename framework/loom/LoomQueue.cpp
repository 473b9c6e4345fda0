/*
 * Holds immediate and delayed actions that other threads add and one thread runs. A drain first
 * moves its batch into a separate list under the lock, then calls the actions unlocked, so an
 * action can queue more work without deadlock or disturbing the list being walked.
 */
#include "framework/loom/LoomQueue.h"

#include <iterator>

namespace Tamber {

void LoomQueue::Queue(Action action, std::any param) {
  std::lock_guard lock(m_actionsLock);
  m_actions.push_back({std::move(action), std::move(param)});
}

void LoomQueue::QueueAt(double dueTime, Action action, std::any param) {
  std::lock_guard lock(m_delayedLock);
  m_delayed.push_back({dueTime, std::move(action), std::move(param)});
}

size_t LoomQueue::pendingCount() const {
  std::lock_guard lock(m_actionsLock);
  return m_actions.size();
}

size_t LoomQueue::delayedCount() const {
  std::lock_guard lock(m_delayedLock);
  return m_delayed.size();
}

// An immediate action may add a delayed item that is already due, and it then runs in this same
// drain. If an immediate action throws, the delayed ones wait for the next drain.
void LoomQueue::Drain(double now) {
  RunActions();
  RunDueDelayed(now);
}

// A batch that a running drain has already taken is not affected.
void LoomQueue::Clear() {
  std::vector<NoDelayedQueueItem> actions;
  std::vector<DelayedQueueItem> delayed;
  {
    std::lock_guard lock(m_actionsLock);
    actions.swap(m_actions);
  }
  {
    std::lock_guard lock(m_delayedLock);
    delayed.swap(m_delayed);
  }
  // Destroyed here, outside the locks: an action's captures may queue again.
}

void LoomQueue::RunActions() {
  {
    std::lock_guard lock(m_actionsLock);
    if (m_actions.empty()) return;
    m_currentActions.clear();
    // Swapping also hands the emptied buffer back to producers, so its capacity is reused.
    m_currentActions.swap(m_actions);
  }
  size_t next = 0;
  try {
    for (; next < m_currentActions.size(); ++next) {
      NoDelayedQueueItem& item = m_currentActions[next];
      if (item.action) item.action(item.param);
    }
  } catch (...) {
    // Keep what did not run yet, ahead of anything queued meanwhile.
    std::lock_guard lock(m_actionsLock);
    // The action that threw is dropped, hence the + 1. If B of [A, B, C] throws after D was
    // queued, the queue becomes [C, D].
    m_actions.insert(m_actions.begin(), std::make_move_iterator(m_currentActions.begin() + next + 1),
                     std::make_move_iterator(m_currentActions.end()));
    m_currentActions.clear();
    throw;
  }
  m_currentActions.clear();
}

void LoomQueue::RunDueDelayed(double now) {
  {
    std::lock_guard lock(m_delayedLock);
    if (m_delayed.empty()) return;
    m_currentDelayed.clear();
    auto keep = m_delayed.begin();
    for (auto it = m_delayed.begin(); it != m_delayed.end(); ++it) {
      // Due items move out and the rest close up in order. With now = 10 and times 5, 12, 7, the
      // batch gets 5 and 7 while 12 shifts to the front. The `keep++ != it` test avoids moving an
      // item onto itself.
      if (it->time <= now)
        m_currentDelayed.push_back(std::move(*it));
      else if (keep++ != it)
        *std::prev(keep) = std::move(*it);
    }
    m_delayed.erase(keep, m_delayed.end());
  }
  size_t next = 0;
  try {
    for (; next < m_currentDelayed.size(); ++next) {
      DelayedQueueItem& item = m_currentDelayed[next];
      if (item.action) item.action(item.param);
    }
  } catch (...) {
    std::lock_guard lock(m_delayedLock);
    m_delayed.insert(m_delayed.begin(), std::make_move_iterator(m_currentDelayed.begin() + next + 1),
                     std::make_move_iterator(m_currentDelayed.end()));
    m_currentDelayed.clear();
    throw;
  }
  m_currentDelayed.clear();
}

}  // namespace Tamber
