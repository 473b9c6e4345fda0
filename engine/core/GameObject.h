#pragma once
// A named node of the scene graph: owns its components (the first is always its
// Transform) and its children. Created through World so hooks run in order.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Scene;
class Transform;

enum class HideFlags : uint8_t { None = 0, HideInHierarchy = 1, DontSave = 2 };

class GameObject final : public Object {
 public:
  // Creates an object at the root of the active scene (hooks run as it is added).
  static GameObject* Create(std::string name = "GameObject");
  // Creates a UI object whose transform is a RectTransform.
  static GameObject* CreateUI(std::string name = "GameObject");

  // Creates an object outside any scene, for loaders and cloning: no hook runs
  // until the tree is placed with World::AddRoot or AdoptChild on a placed parent.
  static std::unique_ptr<GameObject> CreateDetached(std::string name, bool ui);
  // Appends a detached object as the last child and runs its hooks if placed.
  GameObject* AdoptChild(std::unique_ptr<GameObject> child);

  ~GameObject() override;

  Transform* transform() const { return m_transform; }
  const std::string& tag() const { return m_tag; }
  void SetTag(std::string tag) { m_tag = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return m_tag == tag; }
  int layer() const { return m_layer; }
  void SetLayer(int layer) { m_layer = layer; }
  // The "id" content declared for the object (empty if none); references to
  // it are written back with this id.
  const std::string& contentId() const { return m_contentId; }
  void SetContentId(std::string id) { m_contentId = std::move(id); }

  bool activeSelf() const { return m_activeSelf; }
  bool activeInHierarchy() const { return m_activeInHierarchy; }
  void SetActive(bool active);

  HideFlags hideFlags() const { return m_hideFlags; }
  void SetHideFlags(HideFlags flags) { m_hideFlags = flags; }

  Scene* scene() const;
  GameObject* parent() const { return m_parent; }
  size_t childCount() const { return m_children.size(); }
  GameObject* GetChild(size_t i) const { return m_children[i].get(); }
  // Finds a descendant by a slash-separated path of child names ("Panel/Title").
  GameObject* FindChild(std::string_view path) const;

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    AttachComponent(std::move(c));
    return raw;
  }
  // Adds an already constructed component (used by the content loader).
  Component* AttachComponent(std::unique_ptr<Component> component);

  template <class T>
  T* GetComponent() const {
    for (const auto& c : m_components)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : m_components)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* g = this; g; g = g->m_parent)
      if (g->m_activeInHierarchy || g == this)
        if (T* t = g->GetComponent<T>()) return t;
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !m_activeInHierarchy) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : m_children)
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

 private:
  friend class World;
  friend class Transform;
  friend class Scene;

  explicit GameObject(std::string name, bool ui);

  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !m_activeInHierarchy) return;
    for (const auto& c : m_components)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (const auto& child : m_children) child->CollectInChildren<T>(out, includeInactive);
  }

  std::string m_tag = "Untagged";
  std::string m_contentId;
  Transform* m_transform = nullptr;
  GameObject* m_parent = nullptr;
  Scene* m_scene = nullptr;  // set on roots only
  std::vector<std::unique_ptr<Component>> m_components;
  std::vector<std::unique_ptr<GameObject>> m_children;
  int m_layer = 0;
  HideFlags m_hideFlags = HideFlags::None;
  bool m_activeSelf = true;
  bool m_activeInHierarchy = false;
};

template <class T>
T* Component::GetComponent() const {
  return m_gameObject ? m_gameObject->template GetComponent<T>() : nullptr;
}

}  // namespace engine
