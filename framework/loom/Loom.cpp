/*
 * Collects work from any thread and runs it on the main thread once per frame, through a static
 * queue that does not belong to the component draining it. Initialize creates that component on
 * demand, Awake or OnEnable makes it s_current, and Update drains only for that one. Due times
 * come from the game clock, which other threads read as a copy published by Awake and Update.
 */
#include "framework/loom/Loom.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/state/StateReset.h"
#include "engine/time/Time.h"

namespace Tamber {

LoomQueue& Loom::queue() {
  static LoomQueue q;
  // What is still queued at a reset never reaches the next test.
  static const bool registered = [] {
    engine::StateReset::Register([] { q.Clear(); }, engine::StateReset::Keep::Always);
    return true;
  }();
  (void)registered;
  return q;
}

void Loom::BindMainThread() { s_mainThread.store(std::this_thread::get_id()); }

bool Loom::IsMainThread() {
  // Before anything bound it, the first thread to ask is taken as the main one.
  std::thread::id none{};
  const std::thread::id self = std::this_thread::get_id();
  // A failed exchange writes the stored id into `none`, so the comparison then tells whether the
  // caller is the bound thread.
  return s_mainThread.compare_exchange_strong(none, self) || none == self;
}

void Loom::Initialize() {
  if (s_current || !IsMainThread()) return;
  engine::GameObject* go = engine::GameObject::Create("Loom");
  go->SetHideFlags(engine::HideFlags::HideInHierarchy);
  engine::World::Get().DontDestroyOnLoad(go);
  go->AddComponent<Loom>();
}

Loom* Loom::Current() {
  Initialize();
  return s_current;
}

void Loom::QueueOnMainThread(Action action) { QueueOnMainThread(std::move(action), {}, 0); }

void Loom::QueueOnMainThread(Action action, std::any param) {
  QueueOnMainThread(std::move(action), std::move(param), 0);
}

void Loom::QueueOnMainThread(Action action, std::any param, float time) {
  Initialize();
  // At clock 10 a time of 2 is due at 12. A time of -1 is due at 9, so it runs at the next drain,
  // after the immediate actions.
  if (time != 0)
    queue().QueueAt(GameTimeNow() + time, std::move(action), std::move(param));
  else
    queue().Queue(std::move(action), std::move(param));
}

void Loom::RunAsync(std::function<void()> action) {
  Initialize();
  LoomWorkers::Get().Run(std::move(action));
}

double Loom::GameTimeNow() {
  if (IsMainThread()) return engine::Time::time();
  // This is the clock at the last publish, so a delay queued elsewhere may count from slightly
  // earlier.
  return s_gameTime.load();
}

void Loom::PublishGameTime() { s_gameTime.store(engine::Time::time()); }

void Loom::Awake() {
  if (!s_current) s_current = this;
  PublishGameTime();
}

void Loom::OnEnable() {
  if (!s_current) s_current = this;
}

void Loom::OnDisable() {
  // The check keeps a second component from clearing the role of the current one.
  if (s_current == this) s_current = nullptr;
}

void Loom::OnDestroy() {
  if (s_current == this) s_current = nullptr;
}

void Loom::Update() {
  PublishGameTime();
  // Only the current component drains, so the queues run once per frame.
  if (s_current != this) return;
  queue().Drain(engine::Time::time());
}

}  // namespace Tamber
