/*
 * Turns sprites and rectangles into textured triangles in screen pixels for one camera. The
 * world-to-screen matrix is taken once at construction, so later camera movement does not affect
 * this context. DrawSprite works out the local rectangle and texture coordinates, then passes one
 * to four pieces to DrawQuad.
 */
#include "engine/render/RenderContext.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/backend/Texture.h"

namespace engine {

RenderContext::RenderContext(RenderDevice& device, const Camera& camera)
    : m_device(device), m_camera(camera), m_worldToScreen(camera.WorldToScreenMatrix()) {}

void RenderContext::DrawQuad(const Texture* texture, const Rect& local, const Rect& uv, const Affine2D& world,
                             Color color, BlendMode blend) {
  // The world transform applies first, then the camera's.
  const Affine2D m = m_worldToScreen * world;
  const Vertex v[4] = {
      {m.Apply({local.x, local.y}), color, {uv.x, uv.y}},
      {m.Apply({local.xMax(), local.y}), color, {uv.xMax(), uv.y}},
      {m.Apply({local.xMax(), local.yMax()}), color, {uv.xMax(), uv.yMax()}},
      {m.Apply({local.x, local.yMax()}), color, {uv.x, uv.yMax()}},
  };
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
  m_device.DrawTriangles(texture, v, kIndices, blend);
}

void RenderContext::DrawSprite(const Sprite& sprite, const Affine2D& world, Color color, bool flipX,
                               bool flipY, bool grey, BlendMode blend, Vec2 uvOffset) {
  const auto& tex = sprite.texture();
  if (!tex) return;
  const Rect px = sprite.rect();
  const float ppu = sprite.pixelsPerUnit();
  const Vec2 pivot = sprite.pivot();
  const float w = px.width / ppu, h = px.height / ppu;
  // Places the pivot at the local origin: 100 by 50 pixels at 100 pixels per unit with pivot (0.5,
  // 0.5) gives a 1 by 0.5 rectangle starting at (-0.5, -0.25).
  const Rect local{-pivot.x * w, -pivot.y * h, w, h};
  const float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
  Rect uv{px.x / tw, px.y / th, px.width / tw, px.height / th};
  // A flip starts at the far edge with a negative size, so x 0.25 and width 0.5 become x 0.75 and
  // width -0.5. The wrapping code below works with either sign.
  if (flipX) uv = {uv.xMax(), uv.y, -uv.width, uv.height};
  if (flipY) uv = {uv.x, uv.yMax(), uv.width, -uv.height};
  const Texture* drawn = tex.get();
  // Holds the grey texture until the draws below are done, since drawn is only a raw pointer.
  std::shared_ptr<Texture> greyTex;
  if (grey) {
    greyTex = tex->Desaturated();
    if (greyTex) drawn = greyTex.get();
  }
  if (uvOffset.x == 0 && uvOffset.y == 0) {
    DrawQuad(drawn, local, uv, world, color, blend);
    return;
  }
  // Local fraction s shows the picture at frac(s + offset): each axis splits
  // where that wraps, at s = 1 - frac(offset).
  const float ox = uvOffset.x - std::floor(uvOffset.x), oy = uvOffset.y - std::floor(uvOffset.y);
  // With ox 0.25 the cuts are 0, 0.75 and 1: the first piece shows picture fractions 0.25 to 1,
  // the second 0 to 0.25.
  const float xs[3] = {0, ox > 0 ? 1 - ox : 1, 1}, ys[3] = {0, oy > 0 ? 1 - oy : 1, 1};
  for (int j = 0; j < 2; ++j)
    for (int i = 0; i < 2; ++i) {
      const float s0 = xs[i], s1 = xs[i + 1], t0 = ys[j], t1 = ys[j + 1];
      // An axis without an offset has an empty second piece, which is skipped here.
      if (s1 <= s0 || t1 <= t0) continue;
      const float f0 = i == 0 ? ox : 0, g0 = j == 0 ? oy : 0;  // picture fraction at s0, t0
      const Rect part{local.x + s0 * local.width, local.y + t0 * local.height, (s1 - s0) * local.width,
                      (t1 - t0) * local.height};
      const Rect partUv{uv.x + f0 * uv.width, uv.y + g0 * uv.height, (s1 - s0) * uv.width,
                        (t1 - t0) * uv.height};
      DrawQuad(drawn, part, partUv, world, color, blend);
    }
}

}  // namespace engine
