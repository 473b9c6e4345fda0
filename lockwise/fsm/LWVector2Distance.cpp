/*
 * Measures the planar distance between two vectors and writes it to a variable.
 */
#include "lockwise/fsm/LWVector2Distance.h"

#include <cmath>

namespace lockwise {

void LWVector2Distance::Reset() {
  oneVariable = engine::FsmVector3::None();
  towVariable = engine::FsmVector3::None();
  storeDistance = engine::FsmFloat::None();
  everyFrame = false;
}

void LWVector2Distance::Apply() {
  const engine::Vec3 a = oneVariable.Value();
  const engine::Vec3 b = towVariable.Value();
  // For (0, 0, 5) and (3, 4, 9) this stores hypot(-3, -4) = 5.
  storeDistance.SetValue(std::hypot(a.x - b.x, a.y - b.y));
}

}  // namespace lockwise
