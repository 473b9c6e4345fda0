/*
 * Takes the vector or the current position as a base, overrides single coordinates and writes the
 * result back.
 */
#include "engine/fsm/actions/SetPosition.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

void SetPosition::Reset() {
  gameObject = FsmOwnerDefault::Owner();
  vector = FsmVector3::None();
  x = FsmFloat::None();
  y = FsmFloat::None();
  z = FsmFloat::None();
  local = true;
  everyFrame = false;
}

void SetPosition::Apply() {
  GameObject* go = Resolve(gameObject);
  if (!go) return;
  Transform& t = *go->transform();
  const bool isLocal = local.Value();
  // The base is read in the same space it is written to, so setting x alone leaves y and z where
  // they were.
  Vec3 p = vector.IsNone() ? (isLocal ? t.localPosition() : t.position()) : vector.Value();
  if (!x.IsNone()) p.x = x.Value();
  if (!y.IsNone()) p.y = y.Value();
  if (!z.IsNone()) p.z = z.Value();
  if (isLocal)
    t.SetLocalPosition(p);
  else
    t.SetPosition(p);
}

}  // namespace engine
