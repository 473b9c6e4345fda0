/*
 * Picks the axis the UI matches, then derives the UI scale and camera size from that axis.
 */
#include "framework/director/TBScreenAdaptation.h"

namespace Tamber {

TBScreenAdaptation TBScreenAdaptation::Compute(float w, float h, engine::Vec2 ref, bool fixWidth) {
  // Written as a negation so that NaN is caught as well.
  if (!(w > 0) || !(h > 0)) {
    w = ref.x;
    h = ref.y;
  }
  const float a = h / w;
  // With reference 640x1136, a 768x1024 screen and FixHeight, a is 1.333 and 1136 / a is 852, at
  // least 640, so height is matched: scale 1.109, camera size 5.68.
  const bool matchHeight = fixWidth ? (ref.x / a > ref.y) : (ref.y / a >= ref.x);

  TBScreenAdaptation r;
  if (matchHeight) {
    r.matchWidthOrHeight = 1;
    r.uiScale = ref.y / h;
    r.cameraSize = ref.y / 200;
  } else {
    r.matchWidthOrHeight = 0;
    r.uiScale = ref.x / w;
    r.cameraSize = (a * ref.x) / 200;
  }
  return r;
}

}  // namespace Tamber
