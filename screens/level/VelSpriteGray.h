#pragma once
// Greys out (IsGray) or restores targetObject's sprite renderer, or its UI
// image when it has no sprite renderer, with a new material of the UI shader
// and its grey switch. Then finishes.

#include <memory>

#include "engine/core/Ref.h"
#include "engine/fsm/FsmStateAction.h"

namespace engine {
class Image;
class Material;
class SpriteRenderer;
}  // namespace engine

namespace lockwise {

class VelSpriteGray : public engine::FsmStateAction {
 public:
  engine::FsmOwnerDefault targetObject;
  engine::FsmBool IsGray = false;

  void Reset() override;
  void OnEnter() override;

 private:
  std::shared_ptr<engine::Material> updateGray() const;

  engine::Ref<engine::SpriteRenderer> _render;
  engine::Ref<engine::Image> _img;
};

}  // namespace lockwise
