/*
 * Turns sprites and textured rectangles into triangles for the device. DrawSprite works out the
 * local rectangle and texture coordinates, then passes them to DrawQuad, which applies the world
 * and screen transforms. The screen transform is taken once at construction, so later camera
 * movement does not affect an existing context.
 */
#include "engine/render/RenderContext.h"

#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/backend/Texture.h"

namespace engine {

RenderContext::RenderContext(RenderDevice& device, const Camera& camera)
    : m_device(device), m_camera(camera), m_worldToScreen(camera.WorldToScreenMatrix()) {}

void RenderContext::DrawQuad(const Texture* texture, const Rect& local, const Rect& uv, const Affine2D& world,
                             Color color, BlendMode blend) {
  // The right-hand transform applies first: local to world, then world to screen.
  const Affine2D m = m_worldToScreen * world;
  const Vertex v[4] = {
      {m.Apply({local.x, local.y}), color, {uv.x, uv.y}},
      {m.Apply({local.xMax(), local.y}), color, {uv.xMax(), uv.y}},
      {m.Apply({local.xMax(), local.yMax()}), color, {uv.xMax(), uv.yMax()}},
      {m.Apply({local.x, local.yMax()}), color, {uv.x, uv.yMax()}},
  };
  // Both triangles share the diagonal from corner 0 to corner 2.
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
  m_device.DrawTriangles(texture, v, kIndices, blend);
}

void RenderContext::DrawSprite(const Sprite& sprite, const Affine2D& world, Color color, bool flipX,
                               bool flipY, bool grey, BlendMode blend) {
  const auto& tex = sprite.texture();
  if (!tex) return;
  const Rect px = sprite.rect();
  const float ppu = sprite.pixelsPerUnit();
  const Vec2 pivot = sprite.pivot();
  const float w = px.width / ppu, h = px.height / ppu;
  const Rect local{-pivot.x * w, -pivot.y * h, w, h};
  const float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
  Rect uv{px.x / tw, px.y / th, px.width / tw, px.height / th};
  // A negative width swaps the edges: x 0.25 with width 0.5 becomes x 0.75 with width -0.5, so
  // xMax is 0.25.
  if (flipX) uv = {uv.xMax(), uv.y, -uv.width, uv.height};
  if (flipY) uv = {uv.x, uv.yMax(), uv.width, -uv.height};
  const Texture* drawn = tex.get();
  // Holds the desaturated texture until the draw call below has returned; when there is none, the
  // original is drawn.
  std::shared_ptr<Texture> greyTex;
  if (grey) {
    greyTex = tex->Desaturated();
    if (greyTex) drawn = greyTex.get();
  }
  DrawQuad(drawn, local, uv, world, color, blend);
}

}  // namespace engine
