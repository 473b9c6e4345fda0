#pragma once
// Drives the screen blur: sets the level and centre of the engine's blur
// material "Unlit/ZedBlur", which every camera with a BlurEffect draws.
// Point blurs the screen around a world point; ReturnDefualt switches the
// blur off. Centres are measured against a Weith x Height world area
// centred on (0, KRInstance::Ypoint).

#include <memory>

#include "engine/math/Vec.h"
#include "framework/utils/TBSingleton.h"

namespace engine {
class Material;
}

namespace lockwise {

class BlurCtrl : public Tamber::TBSingleton<BlurCtrl> {
 public:
  static constexpr const char* kMaterial = "Unlit/ZedBlur";
  static constexpr float kPointLevel = 3;

  std::shared_ptr<engine::Material> material;
  float Weith = 9.6f;
  float Height = 14.4f;

  // Called once by the launch.
  void Init();
  void Point(engine::Vec2 position);
  void ReturnDefualt();
  // The world point as fractions (0 to 1 on each axis) of the area.
  engine::Vec2 V2U(engine::Vec2 position) const;

 private:
  friend class Tamber::TBSingleton<BlurCtrl>;
  BlurCtrl() = default;
};

// Runs BlurCtrl::Init at its step of the launch.
void RegisterBlurLaunchStep();

}  // namespace lockwise
