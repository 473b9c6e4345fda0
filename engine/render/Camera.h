#pragma once
// Orthographic camera. It looks along +z from its position; the orthographic
// size is half the visible height in world units.

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vec.h"

namespace engine {

class Camera : public Component {
 public:
  enum class ClearFlags { SolidColor, Depth, Nothing };

  bool m_orthographic = true;
  float m_orthographicSize = 5;
  float m_nearClipPlane = 0.3f;
  float m_farClipPlane = 1000;
  float m_depth = 0;
  Color m_backgroundColor{0.19f, 0.30f, 0.47f, 1};
  ClearFlags m_clearFlags = ClearFlags::SolidColor;

  bool orthographic() const { return m_orthographic; }
  void SetOrthographic(bool o) { m_orthographic = o; }
  float orthographicSize() const { return m_orthographicSize; }
  void SetOrthographicSize(float s) { m_orthographicSize = s; }
  float farClipPlane() const { return m_farClipPlane; }
  void SetFarClipPlane(float f) { m_farClipPlane = f; }
  float nearClipPlane() const { return m_nearClipPlane; }
  float depth() const { return m_depth; }
  Color backgroundColor() const { return m_backgroundColor; }
  void SetBackgroundColor(Color c) { m_backgroundColor = c; }

  // Screen points are pixels with the origin at the bottom left; z of a
  // screen point is the distance from the camera.
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  // World units per screen pixel.
  float UnitsPerPixel() const;
  // World-to-screen-pixel transform.
  Affine2D WorldToScreenMatrix() const;
  // Whether world z lies between the clip planes.
  bool InClipRange(float worldZ) const;

  // The first enabled camera tagged "MainCamera".
  static Camera* main();
  static const std::vector<Camera*>& allCameras();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
