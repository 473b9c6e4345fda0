#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/routine/RoutineSet.h"

namespace engine {

Component::Component() = default;

Component::~Component() { delete m_routines; }

Transform* Component::transform() const {
  return m_gameObject ? m_gameObject->transform() : nullptr;
}

const std::string& Component::tag() const {
  static const std::string kNone;
  return m_gameObject ? m_gameObject->tag() : kNone;
}

void Component::SetEnabled(bool enabled) {
  if (m_enabled == enabled) return;
  m_enabled = enabled;
  if (m_gameObject) World::Get().RefreshComponent(*this);
}

RoutineSet& Component::routines() {
  if (!m_routines) m_routines = new RoutineSet(*this);
  return *m_routines;
}

}  // namespace engine
