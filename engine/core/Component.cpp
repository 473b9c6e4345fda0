/*
 * Ties a component to its owning object and hosted work, and tells the World when its enabled flag
 * changes.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/HostedWork.h"
#include "engine/core/World.h"

namespace engine {

Component::Component() = default;

Component::~Component() { delete m_hostedWork; }

Transform* Component::transform() const { return m_gameObject ? m_gameObject->transform() : nullptr; }

const std::string& Component::tag() const {
  static const std::string kNone;
  return m_gameObject ? m_gameObject->tag() : kNone;
}

void Component::SetEnabled(bool enabled) {
  if (m_enabled == enabled) return;
  m_enabled = enabled;
  // A component without an object only stores the flag; AttachComponent does the refresh later.
  if (m_gameObject) World::Get().RefreshComponent(*this);
}

void Component::SetHostedWork(HostedWork* work) {
  // Without this check, setting the same work again would delete it and keep a dangling pointer.
  if (work == m_hostedWork) return;
  delete m_hostedWork;
  m_hostedWork = work;
}

}  // namespace engine
