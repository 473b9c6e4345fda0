#pragma once
// An event a designer binds in content ("this button's click calls
// Welcome.ClickStart on that object") plus listeners added from code.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

class PersistentEvent {
 public:
  struct Call {
    Ref<Object> target;  // a GameObject or a component
    std::string method;  // "Type.Method", or "Method" for every component that has it
    MethodArg arg;
  };

  std::vector<Call> calls;

  // Code listeners run after the persistent calls, in the order added. A
  // listener added during Invoke runs from the next Invoke on; one removed
  // during Invoke does not run again.
  int AddListener(std::function<void()> listener);
  void RemoveListener(int id);
  void RemoveAllListeners();
  size_t listenerCount() const;

  // Walks the lists in place (no copies, no allocation).
  void Invoke() const;

 private:
  void Compact() const;

  // Shared so a running listener stays put when the list grows. Id 0: removed.
  mutable std::vector<std::pair<int, std::shared_ptr<std::function<void()>>>> m_listeners;
  mutable int m_invoking = 0;
  int m_nextId = 1;
};

}  // namespace engine
