/*
 * Builds a scale from the vector or the current one, overrides single axes and writes it back.
 */
#include "engine/fsm/actions/SetScale.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

void SetScale::Reset() {
  gameObject = FsmOwnerDefault::Owner();
  vector = FsmVector3::None();
  x = FsmFloat::None();
  y = FsmFloat::None();
  z = FsmFloat::None();
  everyFrame = false;
}

void SetScale::Apply() {
  GameObject* go = Resolve(gameObject);
  if (!go) return;
  Transform& t = *go->transform();
  // With only x = 2 given, a current scale of (1, 3, 1) becomes (2, 3, 1).
  Vec3 s = vector.IsNone() ? t.localScale() : vector.Value();
  if (!x.IsNone()) s.x = x.Value();
  if (!y.IsNone()) s.y = y.Value();
  if (!z.IsNone()) s.z = z.Value();
  t.SetLocalScale(s);
}

}  // namespace engine
