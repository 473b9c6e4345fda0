/*
 * Every LateUpdate compares the screen with the values last applied and stops if nothing changed.
 * Otherwise ComputeOffsets turns the margins into corner offsets, and Refresh converts these into
 * the size and position of the rectangle.
 */
#include "widgets/layout/TBLayoutSafeArea.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/Screen.h"
#include "framework/director/TBDirector.h"

namespace Tamber {

std::optional<TBLayoutSafeArea::Offsets> TBLayoutSafeArea::ComputeOffsets(engine::Rect area, int w, int h,
                                                                          float s) {
  if (std::isnan(area.x) || std::isnan(area.y) || std::isnan(area.width) || std::isnan(area.height))
    return std::nullopt;
  Offsets o;
  // With a 1000x2000 screen, a safe area from y 100 with height 1840 and scale 0.5, min.y is 50
  // and max.y is -30.
  o.min = {area.x * s, area.y * s};
  o.max = {-(static_cast<float>(w) - area.x - area.width) * s,
           -(static_cast<float>(h) - area.y - area.height) * s};
  return o;
}

void TBLayoutSafeArea::Awake() { m_RectTransform = dynamic_cast<engine::RectTransform*>(transform()); }

void TBLayoutSafeArea::LateUpdate() { Refresh(); }

void TBLayoutSafeArea::Refresh() {
  const engine::Rect area = engine::Screen::safeArea();
  const int w = engine::Screen::width();
  const int h = engine::Screen::height();
  if (area == safeArea && w == lastwidth && h == lastheight) return;
  lastwidth = w;
  lastheight = h;

  const float scale = TBDirector::SP() ? TBDirector::SP()->UIScale() : 1.0f;
  const auto offsets = ComputeOffsets(area, w, h, scale);
  // A NaN area is not stored, so the comparison above fails again and the next frame retries.
  if (!offsets) return;
  safeArea = area;
  if (engine::RectTransform* rt = m_RectTransform.Get()) {
    // Both offsets at once: the size spans them, the pivot sits between.
    const engine::Vec2 size = offsets->max - offsets->min;
    const engine::Vec2 pivot = rt->pivot();
    rt->SetSizeDelta(size);
    // Continuing that example with pivot 0.5: size.y is -80 and the position is 50 - 40 = 10.
    rt->SetAnchoredPosition({offsets->min.x + size.x * pivot.x, offsets->min.y + size.y * pivot.y});
  }
}

}  // namespace Tamber
