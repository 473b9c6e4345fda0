/*
 * Destroys a scene and lists its roots; the destructor stands here because freeing them needs the
 * full GameObject type.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace engine {

Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  out.reserve(m_roots.size());
  for (const auto& r : m_roots) out.push_back(r.get());
  return out;
}

}  // namespace engine
