/*
 * Assigns a sprite once on entering the state and finishes, whether or not the object was found.
 */
#include "engine/fsm/actions/SetSprite.h"

#include "engine/core/GameObject.h"
#include "engine/fsm/actions/Drawables.h"
#include "engine/render/Sprite.h"

namespace engine {

SetSprite::SetSprite() : sprite(FsmObject::OfAsset<Sprite>()) {}

void SetSprite::Reset() {
  gameObject = FsmOwnerDefault::Owner();
  sprite = FsmObject::OfAsset<Sprite>();
}

Status SetSprite::Validate() const {
  // A variable passes unchecked, since what it holds can still change at run time.
  if (sprite.UsesVariable() || sprite.IsNone() || sprite.asset()) return Status::Ok();
  return Status::Error("no \"sprite\" given (null clears the sprite)");
}

void SetSprite::OnEnter() {
  // An asset of another type casts to null, which clears the sprite.
  if (GameObject* go = Resolve(gameObject))
    drawables::SetSprite(*go, std::dynamic_pointer_cast<Sprite>(sprite.asset()));
  Finish();
}

}  // namespace engine
