#pragma once
// The two queues behind Loom: actions to run on the main thread at the next
// drain, and actions due at a game time. Each queue has its own lock;
// producers on any thread take one of them, the drain takes them one after
// the other and never runs an action while holding a lock. Knows nothing of
// the engine: the caller gives the clock.

#include <any>
#include <functional>
#include <mutex>
#include <vector>

namespace Tamber {

class LoomQueue {
 public:
  using Action = std::function<void(const std::any& param)>;

  // Any thread.
  void Queue(Action action, std::any param);
  void QueueAt(double dueTime, Action action, std::any param);

  // Main thread: runs the queued actions in queue order, then the delayed
  // ones with dueTime <= now in list order. Actions queued while draining run
  // at the next drain. If an action throws, the ones not yet run go back to
  // the front of their queue and the error propagates.
  void Drain(double now);
  // Main thread: drops every queued and delayed action without running it.
  void Clear();

  size_t pendingCount() const;
  size_t delayedCount() const;

 private:
  struct NoDelayedQueueItem {
    Action action;
    std::any param;
  };
  struct DelayedQueueItem {
    double time;  // game time at which the item is due
    Action action;
    std::any param;
  };

  void RunActions();
  void RunDueDelayed(double now);

  mutable std::mutex m_actionsLock;
  std::vector<NoDelayedQueueItem> m_actions;
  mutable std::mutex m_delayedLock;
  std::vector<DelayedQueueItem> m_delayed;
  // Main thread only.
  std::vector<NoDelayedQueueItem> m_currentActions;
  std::vector<DelayedQueueItem> m_currentDelayed;
};

}  // namespace Tamber
