#pragma once
// An event a designer binds in content ("this button's click calls
// Welcome.ClickStart on that object") plus listeners added from code.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

class PersistentEvent {
 public:
  struct Call {
    Ref<Object> target;   // a GameObject or a component
    std::string method;   // "Type.Method", or "Method" for every component that has it
    MethodArg arg;
  };

  std::vector<Call> calls;

  // Code listeners run after the persistent calls, in the order added.
  int AddListener(std::function<void()> listener);
  void RemoveListener(int id);
  void RemoveAllListeners() { m_listeners.clear(); }
  size_t listenerCount() const { return m_listeners.size(); }

  void Invoke() const;

 private:
  std::vector<std::pair<int, std::function<void()>>> m_listeners;
  int m_nextId = 1;
};

}  // namespace engine
