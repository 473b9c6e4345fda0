/*
 * Turns a world point into the screen fractions the blur shader works with and writes them, with
 * the level, into one loaded material. Init has to run first: until the material is loaded, Point
 * and ReturnDefualt do nothing.
 */
#include "screens/components/BlurCtrl.h"

#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/render/ZoomBlur.h"
#include "engine/resources/Resources.h"
#include "lockwise/shared/KRInstance.h"
#include "lockwise/shared/LaunchSteps.h"

namespace lockwise {

void BlurCtrl::Init() {
  material = engine::Resources::Load<engine::Material>(kMaterial);
  if (!material) engine::log::Error(std::string("BlurCtrl: no material ") + kMaterial);
  Weith = 9.6f;
  Height = 14.4f;
}

void BlurCtrl::Point(engine::Vec2 position) {
  if (!material) return;
  const engine::Vec2 u = V2U(position);
  material->SetFloat(engine::ZoomBlur::kLevel, kPointLevel);
  material->SetColor(engine::ZoomBlur::kCenter, {u.x, u.y, 0, 0});
}

void BlurCtrl::ReturnDefualt() {
  if (material) material->SetFloat(engine::ZoomBlur::kLevel, 0);
}

// With Ypoint 0, the point (2.4, -3.6) gives (7.2 / 9.6, 3.6 / 14.4) = (0.75, 0.25).
engine::Vec2 BlurCtrl::V2U(engine::Vec2 position) const {
  const float ypoint = KRInstance::SP()->Ypoint;
  return {(position.x + Weith / 2) / Weith, (position.y - ypoint + Height / 2) / Height};
}

void RegisterBlurLaunchStep() {
  LaunchSteps::SetBlurInit([] { BlurCtrl::SP()->Init(); });
}

}  // namespace lockwise
