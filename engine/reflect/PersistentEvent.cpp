#include "engine/reflect/PersistentEvent.h"

#include <algorithm>
#include <cstdio>

namespace engine {

int PersistentEvent::AddListener(std::function<void()> listener) {
  m_listeners.emplace_back(m_nextId, std::move(listener));
  return m_nextId++;
}

void PersistentEvent::RemoveListener(int id) {
  std::erase_if(m_listeners, [id](const auto& p) { return p.first == id; });
}

void PersistentEvent::Invoke() const {
  // Copies: a call may change the event it came from.
  const auto calls_ = calls;
  for (const Call& c : calls_) {
    Object* target = c.target.Get();
    if (!target) continue;
    if (!TypeRegistry::Get().Invoke(*target, c.method, c.arg))
      std::fprintf(stderr, "PersistentEvent: no method \"%s\" on '%s'\n", c.method.c_str(),
                   target->name().c_str());
  }
  const auto listeners = m_listeners;
  for (const auto& [id, fn] : listeners) fn();
}

}  // namespace engine
