/*
 * Computes a canvas scale factor from the screen size and writes it, with the reference pixels per
 * unit, to the root canvas on the same object.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {

float CanvasScaler::ComputeScaleFactor(Vec2 screen) const {
  if (m_uiScaleMode == ScaleMode::ConstantPixelSize) return m_scaleFactor;
  const Vec2 ref = m_referenceResolution;
  // Guards the divisions and logarithms below against empty sizes.
  if (ref.x <= 0 || ref.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
  switch (m_screenMatchMode) {
    case ScreenMatchMode::MatchWidthOrHeight: {
      // Blend in log space so that halving one axis and doubling the other
      // gives the same result for a match of 0.5.
      const float lw = std::log2(screen.x / ref.x);
      const float lh = std::log2(screen.y / ref.y);
      // With an 800x600 reference, a 1600x600 screen and match 0.5, lw is 1 and lh is 0, so the
      // factor is 2^0.5, about 1.41.
      const float match = std::clamp(m_matchWidthOrHeight, 0.0f, 1.0f);
      return std::exp2(lw + (lh - lw) * match);
    }
    case ScreenMatchMode::Expand:
      return std::min(screen.x / ref.x, screen.y / ref.y);
    case ScreenMatchMode::Shrink:
      return std::max(screen.x / ref.x, screen.y / ref.y);
  }
  return 1;
}

void CanvasScaler::Handle() {
  Canvas* canvas = gameObject() ? gameObject()->GetComponent<Canvas>() : nullptr;
  // A nested canvas is left untouched, as is an object without one.
  if (!canvas || !canvas->isRootCanvas()) return;
  canvas->SetScaleFactor(
      ComputeScaleFactor({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}));
  canvas->m_referencePixelsPerUnit = m_referencePixelsPerUnit;
}

}  // namespace engine
