/*
 * Keeps the list of enabled cameras and converts between world, screen and viewport coordinates.
 * OnEnable and OnDisable maintain the list, which main() and allCameras() read. The conversions
 * all rest on WorldToScreenMatrix, whose scale comes from UnitsPerPixel, so they follow the
 * current screen size and camera position on each call.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"

namespace engine {
namespace {

// Never destroyed, like the renderer list.
std::vector<Camera*>& List() {
  static auto* const list = new std::vector<Camera*>();
  return *list;
}

}  // namespace

void Camera::OnEnable() { List().push_back(this); }
void Camera::OnDisable() { std::erase(List(), this); }

const std::vector<Camera*>& Camera::allCameras() { return List(); }

Camera* Camera::main() {
  for (Camera* c : List())
    if (c->gameObject()->CompareTag("MainCamera")) return c;
  return nullptr;
}

float Camera::UnitsPerPixel() const {
  const int h = Screen::height();
  // A size of 5 on a screen 1000 pixels high gives 10 / 1000 = 0.01 units per pixel. The fallback
  // of 1 avoids dividing by a zero height.
  return h > 0 ? (2.0f * m_orthographicSize) / static_cast<float>(h) : 1.0f;
}

Affine2D Camera::WorldToScreenMatrix() const {
  const Vec3 p = transform()->position();
  const float ppu = 1.0f / UnitsPerPixel();
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  // The offsets put the camera's position at the screen centre: with ppu 100, width 800 and p.x 2,
  // world x 2 maps to 200 + (400 - 200) = 400.
  return {ppu, 0, 0, ppu, w / 2 - p.x * ppu, h / 2 - p.y * ppu};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Vec2 s = WorldToScreenMatrix().Apply(world.xy());
  return {s.x, s.y, world.z - transform()->position().z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  const Vec2 w = WorldToScreenMatrix().Inverse().Apply(screen.xy());
  return {w.x, w.y, transform()->position().z + screen.z};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  const Vec3 s = WorldToScreenPoint(world);
  return {s.x / static_cast<float>(Screen::width()), s.y / static_cast<float>(Screen::height()), s.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 v) const {
  return ScreenToWorldPoint(
      {v.x * static_cast<float>(Screen::width()), v.y * static_cast<float>(Screen::height()), v.z});
}

bool Camera::InClipRange(float worldZ) const {
  const float d = worldZ - transform()->position().z;
  // Both ends are inclusive. An object at the camera's own z has d = 0 and fails the default near
  // plane of 0.3.
  return d >= m_nearClipPlane && d <= m_farClipPlane;
}

}  // namespace engine
