#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {
namespace {

template <class F>
void ForEachGroup(const GameObject* go, F&& f) {
  for (const GameObject* g = go; g; g = g->parent()) {
    for (const auto& c : g->components()) {
      const auto* group = dynamic_cast<const CanvasGroup*>(c.get());
      if (!group || !group->isActiveAndEnabled()) continue;
      f(*group);
      if (group->ignoreParentGroups()) return;
    }
  }
}

}  // namespace

float CanvasGroup::AlphaOf(const GameObject* go) {
  float a = 1;
  ForEachGroup(go, [&](const CanvasGroup& g) { a *= g.alpha(); });
  return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject* go) {
  bool allowed = true;
  ForEachGroup(go, [&](const CanvasGroup& g) { allowed = allowed && g.interactable(); });
  return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* go) {
  bool allowed = true;
  ForEachGroup(go, [&](const CanvasGroup& g) { allowed = allowed && g.blocksRaycasts(); });
  return allowed;
}

}  // namespace engine
