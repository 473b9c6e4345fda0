#pragma once
// An event that carries a value (a toggle's state, a slider's value):
// designer-bound calls from content plus listeners added from code.
//
// Content binds calls as for PersistentEvent; a call without "arg" receives
// the event's value when the value is an int, float, bool or string (a
// "dynamic" call), otherwise it is called with no argument.

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/HookGuard.h"
#include "engine/reflect/PersistentEvent.h"

namespace engine {

namespace detail {
// Runs designer calls; `dynamic` is used for calls without a fixed argument.
void InvokePersistentCalls(const std::vector<PersistentEvent::Call>& calls, const MethodArg& dynamic);
}  // namespace detail

template <class T>
class ValueEvent {
 public:
  std::vector<PersistentEvent::Call> calls;

  // Listeners run after the designer calls, in the order added.
  int AddListener(std::function<void(T)> listener) {
    m_listeners.emplace_back(m_nextId, std::move(listener));
    return m_nextId++;
  }
  void RemoveListener(int id) {
    std::erase_if(m_listeners, [id](const auto& p) { return p.first == id; });
  }
  void RemoveAllListeners() { m_listeners.clear(); }
  size_t listenerCount() const { return m_listeners.size(); }

  void Invoke(T value) const {
    if (!calls.empty()) detail::InvokePersistentCalls(calls, ToArg(value));
    if (m_listeners.empty()) return;
    // A copy, so that a listener may add or remove listeners.
    const auto listeners = m_listeners;
    for (const auto& entry : listeners) GuardHook({nullptr, "value listener"}, [&] { entry.second(value); });
  }

 private:
  static MethodArg ToArg(const T& value) {
    if constexpr (std::is_same_v<T, int> || std::is_same_v<T, float> || std::is_same_v<T, bool> ||
                  std::is_same_v<T, std::string>)
      return MethodArg(value);
    else
      return MethodArg();
  }

  std::vector<std::pair<int, std::function<void(T)>>> m_listeners;
  int m_nextId = 1;
};

}  // namespace engine
