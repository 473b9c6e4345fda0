#pragma once
// Switches an image between its colours and greyscale through the grey
// switch of its material. As a material modifier it re-applies the switch
// whenever the image rebuilds its material, so the state survives rebuilds.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/GraphicHooks.h"

namespace engine {
class Image;
class Material;
}  // namespace engine

namespace Tamber {

class TBImageGray : public engine::Component, public engine::IMaterialModifier {
 public:
  bool m_IsGray = false;
  engine::Ref<engine::Image> m_image;

  bool IsGray() const { return m_IsGray; }
  void SetIsGray(bool value);
  const std::shared_ptr<engine::Material>& material() const { return m_Material; }

  // Modifies `baseMaterial` in place and returns it.
  std::shared_ptr<engine::Material> GetModifiedMaterial(
      const std::shared_ptr<engine::Material>& baseMaterial) override;

 protected:
  void Awake() override;

 private:
  void ApplyKeyword();

  std::shared_ptr<engine::Material> m_Material;
  std::shared_ptr<engine::Material> m_privateCopy;
};

}  // namespace Tamber
