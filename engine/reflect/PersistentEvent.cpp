/*
 * Runs the calls bound in content, then the code listeners, and lets both change the lists
 * meanwhile. Removal sets an id to 0, and Compact erases such entries once the invoke count is
 * back to 0, so indexes stay valid in nested calls.
 */
#include "engine/reflect/PersistentEvent.h"

#include <algorithm>

#include "engine/core/HookGuard.h"
#include "engine/log/Log.h"

namespace engine {

int PersistentEvent::AddListener(std::function<void()> listener) {
  m_listeners.emplace_back(m_nextId, std::make_shared<std::function<void()>>(std::move(listener)));
  return m_nextId++;
}

void PersistentEvent::RemoveListener(int id) {
  for (auto& entry : m_listeners)
    if (entry.first == id) entry.first = 0;
  Compact();
}

void PersistentEvent::RemoveAllListeners() {
  for (auto& entry : m_listeners) entry.first = 0;
  Compact();
}

size_t PersistentEvent::listenerCount() const {
  size_t n = 0;
  for (const auto& entry : m_listeners) n += entry.first != 0;
  return n;
}

void PersistentEvent::Compact() const {
  // A listener may be running: entries are only erased once no Invoke is.
  if (m_invoking == 0) std::erase_if(m_listeners, [](const auto& e) { return e.first == 0; });
}

void PersistentEvent::Invoke() const {
  ++m_invoking;
  // Both loops fix their count first, so entries added by a call wait for the next Invoke.
  const size_t callCount = calls.size();
  for (size_t i = 0; i < callCount && i < calls.size(); ++i) {
    const Call& c = calls[i];
    Object* target = c.target.Get();
    if (!target) continue;
    bool found = true;
    GuardHook({target, c.method}, [&] { found = TypeRegistry::Get().Invoke(*target, c.method, c.arg); });
    if (!found) log::Error("PersistentEvent: no method \"" + c.method + "\" on '" + target->name() + "'");
  }
  const size_t listenerCount = m_listeners.size();
  for (size_t i = 0; i < listenerCount; ++i) {
    if (m_listeners[i].first == 0) continue;
    // This copy keeps the function alive while it runs, even if the listener list reallocates.
    const std::shared_ptr<std::function<void()>> fn = m_listeners[i].second;
    GuardHook({nullptr, "event listener"}, *fn);
  }
  --m_invoking;
  Compact();
}

}  // namespace engine
