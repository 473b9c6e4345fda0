#pragma once
// What a renderer gets while a camera draws: the device, the camera and the
// world-to-screen transform, plus quad helpers.

#include <memory>

#include "engine/math/Vec.h"
#include "engine/render/backend/RenderDevice.h"

namespace engine {

class Camera;
class Sprite;
class Texture;

class RenderContext {
 public:
  RenderContext(RenderDevice& device, const Camera& camera);

  RenderDevice& device() { return m_device; }
  const Camera& camera() const { return m_camera; }
  const Affine2D& worldToScreen() const { return m_worldToScreen; }
  // What the camera drew, while an effect that reads it runs (CameraEffect);
  // null otherwise.
  const std::shared_ptr<Texture>& cameraImage() const { return m_cameraImage; }
  void SetCameraImage(std::shared_ptr<Texture> image) { m_cameraImage = std::move(image); }

  // Draws a sprite whose pivot sits at the origin of `world` (a local-to-world
  // transform), sized by its pixels per unit. A non-zero `uvOffset` scrolls
  // the picture inside the sprite's rectangle (Material::mainTextureOffset):
  // it is drawn as up to four quads that meet where the picture wraps.
  void DrawSprite(const Sprite& sprite, const Affine2D& world, Color color, bool flipX = false,
                  bool flipY = false, bool grey = false, BlendMode blend = BlendMode::Normal,
                  Vec2 uvOffset = {0, 0});
  // Draws `texture` region `uv` (0..1, bottom-left origin) on the local
  // rectangle `local` placed by `world`.
  void DrawQuad(const Texture* texture, const Rect& local, const Rect& uv, const Affine2D& world, Color color,
                BlendMode blend = BlendMode::Normal);

 private:
  RenderDevice& m_device;
  const Camera& m_camera;
  Affine2D m_worldToScreen;
  std::shared_ptr<Texture> m_cameraImage;
};

}  // namespace engine
