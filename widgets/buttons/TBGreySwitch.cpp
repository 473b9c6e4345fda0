/*
 * Turns greyscale on or off through a keyword on a material. SetOnImage first swaps a shared
 * material for a copy, while Apply has no such guard and leaves marking the image dirty to its
 * caller.
 */
#include "widgets/buttons/TBGreySwitch.h"

#include "engine/render/Material.h"
#include "engine/ui/Image.h"

namespace Tamber {

std::shared_ptr<engine::Material> TBGreySwitch::NewUIMaterial() {
  if (auto shared = engine::Material::Find(kShader)) return shared->Clone();
  return std::make_shared<engine::Material>(kShader);
}

void TBGreySwitch::Apply(engine::Material& material, bool grey) {
  if (grey)
    material.EnableKeyword(engine::Graphic::kGreyKeyword);
  else
    material.DisableKeyword(engine::Graphic::kGreyKeyword);
}

// Compares addresses, so a clone of a shared material counts as private and SetOnImage reuses it
// on later calls.
bool TBGreySwitch::IsShared(const engine::Material& material) {
  const auto uiDefault = engine::Graphic::defaultMaterial();
  const auto uiShader = engine::Material::Find(kShader);
  return &material == uiDefault.get() || &material == uiShader.get();
}

void TBGreySwitch::SetOnImage(engine::Image& image, bool grey) {
  if (!image.m_material || IsShared(*image.m_material))
    image.SetMaterial(image.material() ? image.material()->Clone() : NewUIMaterial());
  Apply(*image.m_material, grey);
  image.SetMaterialDirty();
}

}  // namespace Tamber
