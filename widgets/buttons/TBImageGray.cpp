/*
 * Keeps one grey flag and writes it to the material the image draws with. SetIsGray applies a
 * change at once and marks the image dirty. GetModifiedMaterial adopts the material a rebuild
 * passes in and writes the flag again.
 */
#include "widgets/buttons/TBImageGray.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "widgets/buttons/TBGreySwitch.h"

namespace Tamber {

void TBImageGray::Awake() {
  // An image assigned beforehand keeps its material; m_Material then stays null until
  // GetModifiedMaterial runs, and until then SetIsGray only stores the flag.
  if (m_image) return;
  m_image = gameObject()->GetComponent<engine::Image>();
  if (engine::Image* image = m_image.Get()) {
    m_Material = TBGreySwitch::NewUIMaterial();
    image->SetMaterial(m_Material);
    ApplyKeyword();
  }
}

void TBImageGray::SetIsGray(bool value) {
  if (value == m_IsGray) return;
  m_IsGray = value;
  ApplyKeyword();
}

void TBImageGray::ApplyKeyword() {
  engine::Image* image = m_image.Get();
  if (!image || !m_Material) return;
  TBGreySwitch::Apply(*m_Material, m_IsGray);
  image->SetMaterialDirty();
}

std::shared_ptr<engine::Material> TBImageGray::GetModifiedMaterial(
    const std::shared_ptr<engine::Material>& baseMaterial) {
  if (!baseMaterial) return baseMaterial;
  if (TBGreySwitch::IsShared(*baseMaterial)) {
    // Switching the engine's shared material would grey every image.
    if (!m_privateCopy) m_privateCopy = baseMaterial->Clone();
    // Cloned once and reused, so repeated rebuilds do not create new materials.
    m_Material = m_privateCopy;
  } else {
    m_Material = baseMaterial;
  }
  // Applied during the rebuild: no need to mark the material dirty again.
  if (m_image) TBGreySwitch::Apply(*m_Material, m_IsGray);
  return m_Material;
}

}  // namespace Tamber
