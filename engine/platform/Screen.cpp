/*
 * Keeps the screen's size, density and optional safe area in one function-local static shared by
 * the static methods. The safe area is stored as given and clipped on reading, so it survives size
 * changes.
 */
#include "engine/platform/Screen.h"

#include <algorithm>

namespace engine {
namespace {

struct ScreenState {
  int width = 640;
  int height = 1136;
  float dpi = 160;  // Android's baseline density
  std::optional<Rect> safeArea;
};

ScreenState& State() {
  static ScreenState s;
  return s;
}

Rect ClipToScreen(Rect r, int w, int h) {
  const float x0 = std::clamp(r.x, 0.0f, float(w)), y0 = std::clamp(r.y, 0.0f, float(h));
  // Using x0 as the lower bound keeps the width from going negative. On a 640 wide screen,
  // 600..700 becomes 600..640.
  const float x1 = std::clamp(r.xMax(), x0, float(w)), y1 = std::clamp(r.yMax(), y0, float(h));
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }
float Screen::dpi() { return State().dpi; }

Rect Screen::safeArea() {
  const ScreenState& s = State();
  if (s.safeArea) return ClipToScreen(*s.safeArea, s.width, s.height);
  return {0, 0, float(s.width), float(s.height)};
}

void Screen::SetSize(int width, int height) {
  State().width = std::max(width, 1);
  State().height = std::max(height, 1);
}

void Screen::SetSafeArea(std::optional<Rect> area) { State().safeArea = area; }

void Screen::SetDpi(float dpi) {
  if (dpi > 0) State().dpi = dpi;
}

}  // namespace engine
