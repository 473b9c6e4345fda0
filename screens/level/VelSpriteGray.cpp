/*
 * Gives the target a fresh material whose grey switch follows IsGray, then finishes, also when
 * there is no target or nothing to draw on it. Restoring swaps in another new material with the
 * switch off; the material from before the greying is not put back.
 */
#include "screens/level/VelSpriteGray.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "widgets/buttons/TBGreySwitch.h"

namespace lockwise {

void VelSpriteGray::Reset() {
  targetObject = engine::FsmOwnerDefault::Owner();
  IsGray = engine::FsmBool::None();
}

void VelSpriteGray::OnEnter() {
  if (engine::GameObject* go = Resolve(targetObject)) {
    _render = go->GetComponent<engine::SpriteRenderer>();
    if (engine::SpriteRenderer* render = _render.Get()) {
      // The sprite renderer comes first: on an object with both, the image keeps its material.
      render->SetMaterial(updateGray());
    } else {
      _img = go->GetComponent<engine::Image>();
      if (engine::Image* img = _img.Get()) img->SetMaterial(updateGray());
    }
  }
  Finish();
}

// Builds a new material at each call, so that the switch is set on this target's own and not on
// one shared with other objects.
std::shared_ptr<engine::Material> VelSpriteGray::updateGray() const {
  std::shared_ptr<engine::Material> material = Tamber::TBGreySwitch::NewUIMaterial();
  Tamber::TBGreySwitch::Apply(*material, IsGray.Value());
  return material;
}

}  // namespace lockwise
