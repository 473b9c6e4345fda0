#pragma once
// The bridge between threads. Work from other threads (platform callbacks)
// is queued with QueueOnMainThread and run on the main thread when the Loom
// component drains its queues, once per frame in its Update. RunAsync runs
// an action on the worker pool, at most 8 at once (a caller finding all 8
// busy sleeps in 100 ms steps).
//
//   Loom::QueueOnMainThread([](const std::any& p) { Reward(std::any_cast<int>(p)); }, 5);
//   Loom::QueueOnMainThread(action, {}, 2.0f);   // due 2 s of game time from now
//
// The queues are process-wide, so a producer never touches scene objects:
// the component that drains them is created only on the main thread (by the
// first Initialize there) on a hidden object that survives scene loads.

#include <any>
#include <atomic>
#include <functional>
#include <thread>

#include "engine/core/Component.h"
#include "framework/loom/LoomQueue.h"
#include "framework/loom/LoomWorkers.h"

namespace Tamber {

class Loom final : public engine::Component {
 public:
  using Action = LoomQueue::Action;
  static constexpr int maxThreads = LoomWorkers::maxThreads;

  // Creates the component if there is none; does nothing off the main thread.
  static void Initialize();
  // Initialize(), then the current component (null when none could be made).
  static Loom* Current();

  // Any thread. A time other than 0 (also a negative one) makes the item wait
  // until the game clock has advanced by `time` seconds.
  static void QueueOnMainThread(Action action);
  static void QueueOnMainThread(Action action, std::any param);
  static void QueueOnMainThread(Action action, std::any param, float time);

  // Any thread: Initialize(), then hands the action to the worker pool,
  // blocking while 8 background actions are running.
  static void RunAsync(std::function<void()> action);
  static int numThreads() { return LoomWorkers::Get().numThreads(); }

  // Makes the calling thread the main thread (the director's start-up).
  static void BindMainThread();
  static bool IsMainThread();

  static LoomQueue& queue();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  // Game time as last seen on the main thread, for producers elsewhere.
  static double GameTimeNow();
  static void PublishGameTime();

  static inline Loom* s_current = nullptr;
  static inline std::atomic<double> s_gameTime{0};
  static inline std::atomic<std::thread::id> s_mainThread{};
};

}  // namespace Tamber
