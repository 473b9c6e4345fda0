/*
 * Turns a sprite and its drawing options into quads or a triangle fan for the canvas.
 * OnPopulateMesh picks the builder from the type, and all three builders draw the active sprite,
 * so an override affects every path. The setters mark the vertices dirty. PrepareDraw compares a
 * snapshot of the inputs with the previous one, which also catches changes made without a setter,
 * such as a write to a public field or a new canvas scale.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/RectTransform.h"
#include "engine/log/GccWarnings.h"
#include "engine/render/Sprite.h"
#include "engine/render/backend/Texture.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

Vec2 LerpIn(const Rect& r, Vec2 t) { return {r.x + r.width * t.x, r.y + r.height * t.y}; }

// Texture coordinate of a local point of `rect` mapped onto `uv`.
Vec2 UvAt(const Rect& rect, const Rect& uv, Vec2 p) {
  // A rectangle with no width or height maps to the low edge of `uv` on that axis instead of
  // dividing by zero.
  const float tx = rect.width != 0 ? (p.x - rect.x) / rect.width : 0;
  const float ty = rect.height != 0 ? (p.y - rect.y) / rect.height : 0;
  return LerpIn(uv, {tx, ty});
}

}  // namespace

void Image::SetSprite(std::shared_ptr<Sprite> s) {
  m_sprite = std::move(s);
  SetVerticesDirty();
}

void Image::SetOverrideSprite(std::shared_ptr<Sprite> s) {
  m_overrideSprite = std::move(s);
  SetVerticesDirty();
}

// Returns a reference to the member itself, so no reference count changes. A later SetSprite or
// SetOverrideSprite can alter what the reference shows.
const std::shared_ptr<Sprite>& Image::activeSprite() const {
  return m_overrideSprite ? m_overrideSprite : m_sprite;
}

void Image::SetType(Type t) {
  m_type = t;
  SetVerticesDirty();
}
void Image::SetPreserveAspect(bool p) {
  m_preserveAspect = p;
  SetVerticesDirty();
}
void Image::SetFillCenter(bool f) {
  m_fillCenter = f;
  SetVerticesDirty();
}
void Image::SetFillMethod(FillMethod m) {
  m_fillMethod = m;
  SetVerticesDirty();
}
// Stored within 0..1. FilledMesh clamps again because the public field can be written directly.
void Image::SetFillAmount(float a) {
  m_fillAmount = std::clamp(a, 0.0f, 1.0f);
  SetVerticesDirty();
}
void Image::SetFillClockwise(bool c) {
  m_fillClockwise = c;
  SetVerticesDirty();
}
// Stored as given, because its meaning depends on the fill method. Linear fills treat 1 as the far
// side and any other value as the near side, while radial fills clamp it to 0..3.
void Image::SetFillOrigin(int o) {
  m_fillOrigin = o;
  SetVerticesDirty();
}

// With a sprite at 200 and a canvas at 100 the result is 2, so 64 sprite pixels cover 32 canvas
// units. A missing sprite or canvas counts as 100, and a reference of zero or less gives 1.
float Image::pixelsPerUnit() const {
  const Sprite* s = activeSprite().get();
  const float spritePpu = s ? s->pixelsPerUnit() : 100;
  const Canvas* c = canvas();
  const float refPpu = c ? c->referencePixelsPerUnit() : 100;
  return refPpu > 0 ? spritePpu / refPpu : 1;
}

bool Image::hasBorder() const {
  const Sprite* s = activeSprite().get();
  if (!s) return false;
  const SpriteBorder b = s->border();
  return b.left > 0 || b.bottom > 0 || b.right > 0 || b.top > 0;
}

void Image::SetNativeSize() {
  const Sprite* s = activeSprite().get();
  RectTransform* rt = rectTransform();
  if (!s || !rt) return;
  const float ppu = pixelsPerUnit();
  // The anchors are brought together first, so that the size delta is the whole size and not an
  // addition to a stretched parent span.
  rt->SetAnchorMax(rt->anchorMin());
  rt->SetSizeDelta({s->rect().width / ppu, s->rect().height / ppu});
  SetVerticesDirty();
}

const Texture* Image::mainTexture() const {
  const Sprite* s = activeSprite().get();
  return s ? s->texture().get() : nullptr;
}

float Image::preferredWidth() const {
  const Sprite* s = activeSprite().get();
  if (!s) return 0;
  // A sliced image asks only for its borders, since the middle can shrink to nothing. Borders of
  // 10 and 10 at 2 pixels per unit give 10.
  if (m_type == Type::Sliced) return (s->border().left + s->border().right) / pixelsPerUnit();
  return s->rect().width / pixelsPerUnit();
}

float Image::preferredHeight() const {
  const Sprite* s = activeSprite().get();
  if (!s) return 0;
  if (m_type == Type::Sliced) return (s->border().bottom + s->border().top) / pixelsPerUnit();
  return s->rect().height / pixelsPerUnit();
}

// Gathers what the mesh depends on apart from the rectangle and the colour. The sprite is held as
// a bare pointer for comparison only, so the key does not keep it alive.
Image::MeshKey Image::CurrentKey() const {
  MeshKey k;
  k.sprite = activeSprite().get();
  k.type = m_type;
  k.preserveAspect = m_preserveAspect;
  k.fillCenter = m_fillCenter;
  k.fillClockwise = m_fillClockwise;
  k.fillMethod = m_fillMethod;
  k.fillAmount = m_fillAmount;
  k.fillOrigin = m_fillOrigin;
  // The product is stored, so a change in the sprite's density, the canvas reference or the
  // multiplier shows up as a different key.
  k.pixelsPerUnit = pixelsPerUnit() * m_pixelsPerUnitMultiplier;
  return k;
}

void Image::PrepareDraw(float, const Rect&) {
  const MeshKey k = CurrentKey();
  if (!(k == m_meshKey)) {
    m_meshKey = k;
    SetVerticesDirty();
  }
}

void Image::OnPopulateMesh(VertexHelper& mesh, const Rect& rect) {
  const Sprite* s = activeSprite().get();
  if (!s) {
    // Without a sprite the type is ignored and mainTexture() is null, so the quad shows the plain
    // colour.
    mesh.AddQuad(rect, {0, 0, 1, 1}, m_color);
    return;
  }
  switch (m_type) {
    case Type::Simple:
      SimpleMesh(mesh, rect);
      break;
    case Type::Sliced:
      // With no border there is nothing to slice, so the simple path is used, and preserveAspect
      // then applies as well.
      hasBorder() ? SlicedMesh(mesh, rect) : SimpleMesh(mesh, rect);
      break;
    case Type::Filled:
      FilledMesh(mesh, rect);
      break;
  }
}

void Image::SimpleMesh(VertexHelper& mesh, const Rect& rect) const {
  const Sprite& s = *activeSprite();
  Rect r = rect;
  if (m_preserveAspect && s.rect().height > 0 && r.height > 0) {
    // Fit the sprite's aspect inside the rectangle, around the pivot.
    const float spriteRatio = s.rect().width / s.rect().height;
    const float rectRatio = r.width / r.height;
    const Vec2 pivot = rectTransform() ? rectTransform()->pivot() : Vec2{0.5f, 0.5f};
    // The sprite is relatively wider than the rectangle, so the width is kept and the height
    // reduced. A 200x100 sprite in a 100x100 rectangle gets height 50, and a pivot of 0.5 moves it
    // up by 25.
    if (spriteRatio > rectRatio) {
      const float h = r.width / spriteRatio;
      r.y += (r.height - h) * pivot.y;
      r.height = h;
    } else {
      const float w = r.height * spriteRatio;
      r.x += (r.width - w) * pivot.x;
      r.width = w;
    }
  }
  mesh.AddQuad(r, s.textureRect(), m_color);
}

void Image::SlicedMesh(VertexHelper& mesh, const Rect& rect) const {
  const Sprite& s = *activeSprite();
  const Texture& tex = *s.texture();
  const Rect uv = s.textureRect();
  const SpriteBorder b = s.border();
  const float ppu = pixelsPerUnit() * m_pixelsPerUnitMultiplier;
  float l = b.left / ppu, r = b.right / ppu, bo = b.bottom / ppu, t = b.top / ppu;
  // Borders wider than the rectangle shrink in proportion.
  if (l + r > rect.width && l + r > 0) {
    // Borders of 30 and 10 in a width of 20 give k = 0.5, so they become 15 and 5 and the middle
    // column has no width. The texture coordinates below keep the full border, so the corners are
    // squashed, not cropped.
    const float k = rect.width / (l + r);
    l *= k;
    r *= k;
  }
  if (bo + t > rect.height && bo + t > 0) {
    const float k = rect.height / (bo + t);
    bo *= k;
    t *= k;
  }
  const float tw = static_cast<float>(tex.width()), th = static_cast<float>(tex.height());
  // Four grid lines per axis bound the 3x3 cells. Positions use the scaled borders, while texture
  // coordinates use border pixels divided by the texture size.
  const float xs[4] = {rect.x, rect.x + l, rect.xMax() - r, rect.xMax()};
  const float ys[4] = {rect.y, rect.y + bo, rect.yMax() - t, rect.yMax()};
  const float us[4] = {uv.x, uv.x + b.left / tw, uv.xMax() - b.right / tw, uv.xMax()};
  const float vs[4] = {uv.y, uv.y + b.bottom / th, uv.yMax() - b.top / th, uv.yMax()};
  for (int x = 0; x < 3; ++x) {
    for (int y = 0; y < 3; ++y) {
      if (!m_fillCenter && x == 1 && y == 1) continue;
      // A zero border or a fully squeezed middle yields an empty cell, which adds no quad.
      if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y]) continue;
      mesh.AddQuad({xs[x], ys[y], xs[x + 1] - xs[x], ys[y + 1] - ys[y]},
                   {us[x], vs[y], us[x + 1] - us[x], vs[y + 1] - vs[y]}, m_color);
    }
  }
}

void Image::FilledMesh(VertexHelper& mesh, const Rect& rect) const {
  const Sprite& s = *activeSprite();
  const Rect uv = s.textureRect();
  const float amount = std::clamp(m_fillAmount, 0.0f, 1.0f);
  if (amount <= 0) return;
  if (m_fillMethod == FillMethod::Horizontal || m_fillMethod == FillMethod::Vertical) {
    Rect r = rect, u = uv;
    if (m_fillMethod == FillMethod::Horizontal) {
      // Rectangle and texture area shrink by the same fraction, so the sprite is cropped and not
      // squeezed.
      const float w = r.width * amount, uw = u.width * amount;
      // The start moves before the width is overwritten, because xMax() still needs the full
      // width. At width 200 and amount 0.25 the quad starts 150 further right.
      if (m_fillOrigin == 1) {
        r.x = r.xMax() - w;
        u.x = u.xMax() - uw;
      }
      r.width = w;
      u.width = uw;
    } else {
      const float h = r.height * amount, uh = u.height * amount;
      if (m_fillOrigin == 1) {
        r.y = r.yMax() - h;
        u.y = u.yMax() - uh;
      }
      r.height = h;
      u.height = uh;
    }
    mesh.AddQuad(r, u, m_color);
    return;
  }

  // Radial: a fan from the centre along the rectangle's outline, starting at
  // the origin side and sweeping amount * 360 degrees.
  const Vec2 c = rect.center();
  const float hw = rect.width / 2, hh = rect.height / 2;
  if (hw <= 0 || hh <= 0) return;
  static constexpr float kStart[4] = {-90, 0, 90, 180};  // bottom, right, top, left
  // Angles run counterclockwise from the positive x axis. Clamping keeps the lookup inside the
  // table for any stored origin.
  const float start = kStart[std::clamp(m_fillOrigin, 0, 3)];
  const float sweep = (m_fillClockwise ? -360.0f : 360.0f) * amount;
  // Casts a ray from the centre and stops at whichever side it meets first. With half sizes of 50,
  // 45 degrees gives k of about 70.7 and lands on the corner (50, 50) from the centre.
  auto edgePoint = [&](float deg) {
    const float rad = deg * math::kPi / 180.0f;
    const float dx = std::cos(rad), dy = std::sin(rad);
    // A ray parallel to a side never meets it, so a huge distance lets the other axis win the
    // minimum.
    const float sx = std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e30f;
    const float sy = std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e30f;
    const float k = std::min(sx, sy);
    return Vec2{c.x + dx * k, c.y + dy * k};
  };
  // Outline stops: start, every corner inside the sweep, end.
  float stops[7];
  int n = 0;
  stops[n++] = start;
  // Angle of the top-right corner; the other three follow by symmetry. A square gives 45, 135, 225
  // and 315.
  const float corner = std::atan2(hh, hw) * 180.0f / math::kPi;
  const float corners[4] = {corner, 180 - corner, 180 + corner, 360 - corner};
  float found[4];
  int nf = 0;
  for (float k : corners) {
    // Angle from start along the sweep direction, in [0, 360).
    float d = m_fillClockwise ? start - k : k - start;
    // fmod keeps the sign, hence the added turn. Clockwise from the bottom (-90), the corner at
    // 225 gives -315 and then 45, so it is the first one reached.
    d = std::fmod(d, 360.0f);
    if (d < 0) d += 360;
    // Strict limits keep a corner that coincides with the start or the end from being added twice.
    if (d > 0 && d < std::fabs(sweep)) found[nf++] = d;
  }
  // GCC 12 follows std::sort's long-range path into a four-element array.
  ENGINE_GCC_IGNORE_BEGIN("-Warray-bounds")
  std::sort(found, found + nf);
  ENGINE_GCC_IGNORE_END
  for (int i = 0; i < nf; ++i) stops[n++] = start + (m_fillClockwise ? -found[i] : found[i]);
  stops[n++] = start + sweep;

  const int centre = mesh.AddVert(c, m_color, UvAt(rect, uv, c));
  int prev = -1;
  // The first stop only places a vertex; each later one closes a triangle with the centre and its
  // predecessor. A full turn has six stops and five triangles.
  for (int i = 0; i < n; ++i) {
    const Vec2 p = edgePoint(stops[i]);
    const int idx = mesh.AddVert(p, m_color, UvAt(rect, uv, p));
    if (prev >= 0) mesh.AddTriangle(centre, prev, idx);
    prev = idx;
  }
}

}  // namespace engine
