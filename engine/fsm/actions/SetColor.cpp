/*
 * Resolves the object on each Apply and colours its drawable, alpha included; without an object
 * nothing happens.
 */
#include "engine/fsm/actions/SetColor.h"

#include "engine/core/GameObject.h"
#include "engine/fsm/actions/Drawables.h"

namespace engine {

void SetColor::Reset() {
  gameObject = FsmOwnerDefault::Owner();
  color = Color::White();
  everyFrame = false;
}

void SetColor::Apply() {
  if (GameObject* go = Resolve(gameObject)) drawables::SetColor(*go, color.Value());
}

}  // namespace engine
