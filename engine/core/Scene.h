/*
 * Holds the root objects through unique pointers, so destroying the scene frees each whole tree.
 */
#pragma once
// A loaded scene: a name and the root objects it owns.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

class Scene {
 public:
  explicit Scene(std::string name, int handle) : m_name(std::move(name)), m_handle(handle) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return m_name; }
  int handle() const { return m_handle; }
  size_t rootCount() const { return m_roots.size(); }
  std::vector<GameObject*> GetRootGameObjects() const;

 private:
  // World and Transform move roots in and out of m_roots directly, and keep each object's own
  // scene pointer in step.
  friend class World;
  friend class Transform;

  std::string m_name;
  int m_handle;
  std::vector<std::unique_ptr<GameObject>> m_roots;
};

}  // namespace engine
