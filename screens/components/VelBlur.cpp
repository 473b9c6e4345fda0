/*
 * Finishes within OnEnter, so the blur outlasts the state and stays until ReturnDefualt is called.
 */
#include "screens/components/VelBlur.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "screens/components/BlurCtrl.h"

namespace lockwise {

void VelBlur::Reset() {
  targetObject = engine::FsmOwnerDefault::Owner();
  On = true;
}

void VelBlur::OnEnter() {
  if (!On.Value())
    BlurCtrl::SP()->ReturnDefualt();
  else if (engine::GameObject* go = Resolve(targetObject)) {
    const engine::Vec3 p = go->transform()->position();
    BlurCtrl::SP()->Point({p.x, p.y});
  }
  // Reached even when the target does not resolve, so the machine is not held up.
  Finish();
}

}  // namespace lockwise
