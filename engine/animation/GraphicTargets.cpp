/*
 * Reaches the colour and sprite of different component types through one table of function
 * pointers, which Add fills and For searches in registration order.
 */
#include "engine/animation/GraphicTargets.h"

#include <deque>

#include "engine/core/GameObject.h"

namespace engine {
namespace {

// A deque keeps the entries where they are, so targets may hold pointers.
std::deque<GraphicAccess>& Entries() {
  static auto* const entries = new std::deque<GraphicAccess>();
  return *entries;
}

}  // namespace

Color GraphicTarget::color() const { return access->getColor(object); }

void GraphicTarget::SetColor(Color c) const { access->setColor(object, c); }

bool GraphicTarget::SetSprite(const std::shared_ptr<Sprite>& s) const {
  if (!access->setSprite) return false;
  access->setSprite(object, s);
  return true;
}

void GraphicTargets::Add(const GraphicAccess& access) {
  // Each registered type has its own cast function, so comparing that pointer detects a repeat;
  // the first entry stays.
  for (const GraphicAccess& e : Entries())
    if (e.cast == access.cast) return;
  Entries().push_back(access);
}

GraphicTarget GraphicTargets::For(Component& component) {
  for (const GraphicAccess& e : Entries())
    if (void* typed = e.cast(component)) return {&component, typed, &e};
  return {};
}

GraphicTarget GraphicTargets::Find(const GameObject& go) {
  // Component order decides first; registration order matters only when one component matches
  // several entries.
  for (const auto& c : go.components())
    if (GraphicTarget t = For(*c)) return t;
  return {};
}

}  // namespace engine
