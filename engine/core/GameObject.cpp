/*
 * Builds the object tree and keeps its ownership and back pointers in step. Parents own children
 * and objects own components through unique_ptr, while the links upward are raw pointers. Each
 * change to placement, activity or components is stored first and then passed to the World to
 * refresh, so the World sees the finished state.
 */
#include "engine/core/GameObject.h"

#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/log/Assert.h"

namespace engine {

GameObject::GameObject(std::string name, bool ui) {
  SetName(std::move(name));
  std::unique_ptr<Transform> t;
  if (ui)
    t = std::make_unique<RectTransform>();
  else
    t = std::make_unique<Transform>();
  m_transform = t.get();
  // Linked by hand rather than through AttachComponent, so the World is not asked to refresh an
  // object still under construction.
  t->m_gameObject = this;
  m_components.push_back(std::move(t));
}

GameObject::~GameObject() {
  // Children first, then components in reverse order of addition.
  m_children.clear();
  while (!m_components.empty()) m_components.pop_back();
}

GameObject* GameObject::Create(std::string name) {
  return World::Get().AddRoot(std::unique_ptr<GameObject>(new GameObject(std::move(name), false)));
}

GameObject* GameObject::CreateUI(std::string name) {
  return World::Get().AddRoot(std::unique_ptr<GameObject>(new GameObject(std::move(name), true)));
}

std::unique_ptr<GameObject> GameObject::CreateDetached(std::string name, bool ui) {
  return std::unique_ptr<GameObject>(new GameObject(std::move(name), ui));
}

GameObject* GameObject::AdoptChild(std::unique_ptr<GameObject> child) {
  // An object may have one owner only: a child that already has a parent, or is a scene root, is
  // rejected.
  ENGINE_ASSERT(child && !child->m_parent && !child->m_scene, "the child is already placed");
  GameObject* raw = child.get();
  raw->m_parent = this;
  m_children.push_back(std::move(child));
  Transform::PlacementChanged();
  World::Get().RefreshActive(*raw);
  return raw;
}

// Only roots store the scene, so this climbs to the top first; a detached tree gives null.
Scene* GameObject::scene() const {
  const GameObject* g = this;
  while (g->m_parent) g = g->m_parent;
  return g->m_scene;
}

void GameObject::SetActive(bool active) {
  if (m_activeSelf == active) return;
  m_activeSelf = active;
  World::Get().RefreshActive(*this);
}

// An empty path returns the object itself. Among children of the same name the first one is taken,
// with no return to a later one if the rest of the path fails: with two children "A", "A/B"
// searches only the first.
GameObject* GameObject::FindChild(std::string_view path) const {
  const GameObject* cur = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (const auto& c : cur->m_children)
      if (c->name() == part) {
        next = c.get();
        break;
      }
    if (!next) return nullptr;
    cur = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<GameObject*>(cur);
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> component) {
  ENGINE_ASSERT(component && !component->m_gameObject, "the component already has an object");
  Component* raw = component.get();
  // Owner and list entry are in place before the refresh, so a hook that runs there can already
  // reach the object and find this component.
  raw->m_gameObject = this;
  m_components.push_back(std::move(component));
  World::Get().RefreshComponent(*raw);
  return raw;
}

}  // namespace engine
