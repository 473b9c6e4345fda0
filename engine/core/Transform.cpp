/*
 * Computes world placement from local values and edits the hierarchy. The tree itself lives in
 * GameObject, so parent and child calls go through the owning object and back to its transform.
 * World matrix and z are cached per transform and stamped with one version that all transforms
 * share; a placement change raises it, and each cache is rebuilt when next read, parent first.
 * Ownership follows the tree: reparenting and reordering move unique pointers between or within
 * sibling lists.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/log/Assert.h"

namespace engine {

using Owned = std::vector<std::unique_ptr<GameObject>>;

// The list that owns the object: its parent's children, or the scene's roots when it has no
// parent. Null means that it is not placed yet.
Owned* Transform::SiblingList(GameObject& go) {
  if (go.parent()) return &go.parent()->m_children;
  Scene* scene = go.scene();
  return scene ? &scene->m_roots : nullptr;
}

Transform* Transform::parent() const {
  GameObject* p = gameObject()->parent();
  return p ? p->transform() : nullptr;
}

size_t Transform::childCount() const { return gameObject()->childCount(); }

Transform* Transform::GetChild(size_t index) const { return gameObject()->GetChild(index)->transform(); }

Transform* Transform::Find(std::string_view path) const {
  GameObject* g = gameObject()->FindChild(path);
  return g ? g->transform() : nullptr;
}

Transform* Transform::root() const {
  const Transform* t = this;
  while (Transform* p = t->parent()) t = p;
  return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent())
    if (t == ancestor) return true;
  return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  GameObject& go = *gameObject();
  if (newParent == parent()) return;
  // IsChildOf counts the object itself, so this also refuses an object as its own parent.
  ENGINE_ASSERT(!newParent || !newParent->IsChildOf(this), "a parent below its own child");

  // Taken before the links change, while the old parent chain still gives the old world placement.
  const Affine2D world = localToWorld();
  const float z = position().z;

  Owned* from = SiblingList(go);
  ENGINE_ASSERT(from, "SetParent on an object that is not placed yet");
  auto it = std::find_if(from->begin(), from->end(), [&](const auto& p) { return p.get() == &go; });
  ENGINE_ASSERT(it != from->end(), "the object is not among its parent's children");
  // Keeps the object alive while it belongs to no list.
  std::unique_ptr<GameObject> self = std::move(*it);
  from->erase(it);
  // Read before the links are cleared, so an object leaving its parent becomes a root of the same
  // scene.
  Scene* scene = go.scene();
  go.m_parent = nullptr;
  go.m_scene = nullptr;

  if (newParent) {
    go.m_parent = newParent->gameObject();
    newParent->gameObject()->m_children.push_back(std::move(self));
  } else {
    Scene* target = scene ? scene : World::Get().activeScene();
    go.m_scene = target;
    target->m_roots.push_back(std::move(self));
  }

  if (worldPositionStays) {
    const Affine2D parentWorld = newParent ? newParent->localToWorld() : Affine2D{};
    const Affine2D local = parentWorld.Inverse() * world;
    // Splits the matrix into scale and angle. With a 0, b 2, c -3 and d 0: sx is 2, det is 6, the
    // y scale is 6 / 2 = 3 and the angle is 90 degrees. A negative det gives a negative y scale,
    // which keeps a mirrored object mirrored.
    const float sx = std::sqrt(local.a * local.a + local.b * local.b);
    const float det = local.a * local.d - local.b * local.c;
    const float deg = std::atan2(local.b, local.a) * 180.0f / math::kPi;
    const float parentZ = newParent ? newParent->position().z : 0.0f;
    // Needs the new parent link in place: a RectTransform turns this into an offset from its
    // anchors in the new parent.
    SetLocalPosition({local.tx, local.ty, z - parentZ});
    m_localEuler.z = deg;
    m_localScale = {sx, sx == 0 ? 0 : det / sx, m_localScale.z};
  }
  PlacementChanged();
  // Comes last, because the new parent may change whether the object is active, and the hooks run
  // here then see the final placement.
  World::Get().RefreshActive(go);
}

size_t Transform::GetSiblingIndex() const {
  GameObject& go = *gameObject();
  Owned* list = SiblingList(go);
  if (!list) return 0;
  for (size_t i = 0; i < list->size(); ++i)
    if ((*list)[i].get() == &go) return i;
  return 0;
}

void Transform::SetSiblingIndex(size_t index) {
  GameObject& go = *gameObject();
  Owned* list = SiblingList(go);
  if (!list) return;
  const size_t from = GetSiblingIndex();
  // An index past the end means the last place. Moving A to 2 in A B C D leaves B C D after the
  // erase, and the insert gives B C A D.
  index = std::min(index, list->size() - 1);
  if (from == index) return;
  auto self = std::move((*list)[from]);
  list->erase(list->begin() + static_cast<std::ptrdiff_t>(from));
  list->insert(list->begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

void Transform::SetAsLastSibling() {
  Owned* list = SiblingList(*gameObject());
  if (list && !list->empty()) SetSiblingIndex(list->size() - 1);
}

Affine2D Transform::localMatrix() const {
  const Vec3 p = localPosition();
  return Affine2D::TRS({p.x, p.y}, m_localEuler.z, {m_localScale.x, m_localScale.y});
}

// Each transform builds on its parent's cached values, so a whole tree is
// placed in one pass after a change.
void Transform::UpdateWorldCache() const {
  if (m_worldVersion == s_placementVersion) return;
  const Transform* p = parent();
  // Reading the parent brings its cache up to date first. A local z of 3 below a world z of 2
  // gives 5.
  m_world = p ? p->localToWorld() * localMatrix() : localMatrix();
  m_worldZ = (p ? p->worldZ() : 0.0f) + localPosition().z;
  m_worldVersion = s_placementVersion;
}

Affine2D Transform::localToWorld() const {
  UpdateWorldCache();
  return m_world;
}

float Transform::worldZ() const {
  UpdateWorldCache();
  return m_worldZ;
}

Vec3 Transform::position() const {
  const Affine2D m = localToWorld();
  return {m.tx, m.ty, worldZ()};
}

void Transform::SetPosition(Vec3 world) {
  const Transform* p = parent();
  if (!p) {
    SetLocalPosition(world);
    return;
  }
  const Vec2 local = p->localToWorld().Inverse().Apply(world.xy());
  SetLocalPosition({local.x, local.y, world.z - p->position().z});
}

float Transform::rotation() const {
  float r = 0;
  for (const Transform* t = this; t; t = t->parent()) r += t->m_localEuler.z;
  return r;
}

void Transform::SetRotation(float degrees) {
  const Transform* p = parent();
  m_localEuler.z = degrees - (p ? p->rotation() : 0.0f);
  PlacementChanged();
}

Vec2 Transform::lossyScale() const {
  Vec2 s{1, 1};
  for (const Transform* t = this; t; t = t->parent()) {
    s.x *= t->m_localScale.x;
    s.y *= t->m_localScale.y;
  }
  return s;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
  const Vec2 p = localToWorld().Apply(local.xy());
  return {p.x, p.y, worldZ() + local.z};
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  const Vec2 p = localToWorld().Inverse().Apply(world.xy());
  return {p.x, p.y, world.z - worldZ()};
}

void Transform::CopyPlacementFrom(const Transform& other) {
  m_localPosition = other.m_localPosition;
  m_localEuler = other.m_localEuler;
  m_localScale = other.m_localScale;
  PlacementChanged();
}

}  // namespace engine
