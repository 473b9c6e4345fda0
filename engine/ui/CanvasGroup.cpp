/*
 * Keeps a list of the enabled canvas groups and combines their alpha and switches for an object.
 * OnEnable and OnDisable maintain the list. The three static queries walk from the object up
 * through its parents by ForEachGroup, so they see only registered groups.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {
namespace {

// Enabled groups: few in a scene, so the lookups below scan this list
// instead of every component of every parent.
std::vector<const CanvasGroup*>& Enabled() {
  static auto* const list = new std::vector<const CanvasGroup*>();  // outlives exit
  return *list;
}

// The group that ignores its parents still counts itself: 0.8 below 0.5 gives 0.4, or 0.8 if the
// lower one ignores.
template <class F>
void ForEachGroup(const GameObject* go, F&& f) {
  const auto& groups = Enabled();
  if (groups.empty()) return;
  for (const GameObject* g = go; g; g = g->parent()) {
    bool stop = false;
    for (const CanvasGroup* group : groups) {
      if (group->gameObject() != g) continue;
      f(*group);
      stop = stop || group->ignoreParentGroups();
    }
    if (stop) return;
  }
}

}  // namespace

// Erasing here too leaves no dangling pointer in the list, whether or not OnDisable ran.
CanvasGroup::~CanvasGroup() { std::erase(Enabled(), this); }

void CanvasGroup::OnEnable() {
  // A duplicate entry would apply the group's alpha twice.
  if (std::find(Enabled().begin(), Enabled().end(), this) == Enabled().end()) Enabled().push_back(this);
}

void CanvasGroup::OnDisable() { std::erase(Enabled(), this); }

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
