/*
 * Carries text messages from any thread to scene objects on the main thread. Posting only appends
 * under a lock; a physics phase hook later takes the whole backlog and looks up each target by
 * name. Objects are resolved at delivery, not when posting.
 */
#include "engine/java/SceneMessages.h"

#include <mutex>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/reflect/TypeInfo.h"

namespace engine::java {
namespace {

struct Message {
  std::string object;
  std::string method;
  std::string text;
};

struct Queue {
  std::mutex mutex;
  std::vector<Message> pending;
  bool installed = false;  // main thread only
};

Queue& TheQueue() {
  static auto* queue = new Queue;  // never destroyed: Java threads may post at exit
  return *queue;
}

}  // namespace

void SceneMessages::Post(std::string objectName, std::string methodName, std::string message) {
  Queue& q = TheQueue();
  std::lock_guard lock(q.mutex);
  q.pending.push_back({std::move(objectName), std::move(methodName), std::move(message)});
}

std::size_t SceneMessages::DeliverPending() {
  std::vector<Message> batch;
  {
    // The swap keeps the lock short and releases it before any handler runs. A handler may
    // therefore call Post, which would otherwise deadlock on the non-recursive mutex.
    Queue& q = TheQueue();
    std::lock_guard lock(q.mutex);
    batch.swap(q.pending);
  }
  std::size_t delivered = 0;
  for (const Message& m : batch) {
    GameObject* target = World::Get().Find(m.object);
    if (!target) {
      log::Warn("SceneMessages: no active object \"" + m.object + "\" for " + m.method + "(\"" + m.text +
                "\")");
      continue;
    }
    if (!TypeRegistry::Get().Invoke(*target, m.method, MethodArg(m.text))) {
      log::Warn("SceneMessages: no component of \"" + m.object + "\" has a method " + m.method);
      continue;
    }
    ++delivered;
  }
  return delivered;
}

void SceneMessages::Install() {
  Queue& q = TheQueue();
  // A second hook would do no harm to the queue but would run delivery twice a frame.
  if (q.installed) return;
  q.installed = true;
  Engine::AddPhaseHook(Engine::Phase::Physics, [] { DeliverPending(); });
}

std::size_t SceneMessages::PendingCount() {
  Queue& q = TheQueue();
  std::lock_guard lock(q.mutex);
  return q.pending.size();
}

// Drops only what is still queued; a batch already taken by DeliverPending is delivered
// regardless.
void SceneMessages::Clear() {
  Queue& q = TheQueue();
  std::lock_guard lock(q.mutex);
  q.pending.clear();
}

}  // namespace engine::java
