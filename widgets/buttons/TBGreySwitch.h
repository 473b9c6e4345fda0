#pragma once
// The grey switch shared with the UI shader "TamberUI/Default": a material
// keyword that draws the image's desaturated texture variant.

#include <memory>

namespace engine {
class Image;
class Material;
}  // namespace engine

namespace Tamber {

struct TBGreySwitch {
  static constexpr const char* kShader = "TamberUI/Default";

  // A new material of the UI shader, owned by the caller.
  static std::shared_ptr<engine::Material> NewUIMaterial();
  static void Apply(engine::Material& material, bool grey);
  // Whether `material` is one of the engine's shared materials.
  static bool IsShared(const engine::Material& material);
  // Switches the image's current material. An image still drawing with the
  // shared default material first gets a private one, so greying one image
  // never greys the others.
  static void SetOnImage(engine::Image& image, bool grey);
};

}  // namespace Tamber
