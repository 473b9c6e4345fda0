/*
 * Reads the current colour, replaces its alpha and writes it back, so red, green and blue are
 * kept.
 */
#include "engine/fsm/actions/SetAlpha.h"

#include "engine/core/GameObject.h"
#include "engine/fsm/actions/Drawables.h"

namespace engine {

void SetAlpha::Reset() {
  gameObject = FsmOwnerDefault::Owner();
  alpha = 1.0f;
  everyFrame = false;
}

void SetAlpha::Apply() {
  GameObject* go = Resolve(gameObject);
  Color c;
  if (!go || !drawables::GetColor(*go, c)) return;
  c.a = alpha.Value();
  drawables::SetColor(*go, c);
}

}  // namespace engine
