#pragma once
// Shows `sprite` (a sprite resource path, or an object variable holding a
// sprite) on gameObject's sprite renderer or image. None (null) clears it;
// leaving `sprite` out is a load error.

#include "engine/fsm/FsmStateAction.h"

namespace engine {

class SetSprite : public FsmStateAction {
 public:
  FsmOwnerDefault gameObject;
  FsmObject sprite;

  SetSprite();
  void Reset() override;
  void OnEnter() override;
  Status Validate() const override;
};

}  // namespace engine
