#pragma once
// Messages from the Java side to named scene objects: Java calls
// com.lockwise.bridge.NativeMessages.sendMessage(objectName, methodName,
// message) on any thread; the message is queued here and delivered on the
// main thread, once per frame at the start of the physics phase (before the
// frame's Updates), to the active game object of that name, by calling its
// registered method `methodName` with the message as the string argument
// (TypeRegistry::Invoke). A message for a missing or inactive object, or one
// no component answers, is dropped with a warning.

#include <cstddef>
#include <string>

namespace engine::java {

class SceneMessages {
 public:
  // Thread-safe.
  static void Post(std::string objectName, std::string methodName, std::string message);
  // Main thread: delivers the messages queued before this call, in order;
  // messages posted meanwhile wait for the next call. Returns how many were
  // delivered to an object.
  static std::size_t DeliverPending();
  // Adds DeliverPending to every frame (once; done when the VM is set or started).
  static void Install();

  static std::size_t PendingCount();
  static void Clear();
};

}  // namespace engine::java
