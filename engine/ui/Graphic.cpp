/*
 * Builds, caches and draws the mesh of a UI graphic. DrawOnScreen lets the graphic prepare itself,
 * takes the mesh from GetMesh, transforms and tints it into a shared scratch buffer, and submits
 * it unless it falls outside the cull rectangle. GetMesh and materialForRendering each compare
 * their cached inputs and a modifier signature, then run the modifiers again only when something
 * differs or a dirty flag is set.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Material.h"
#include "engine/render/backend/RenderDevice.h"
#include "engine/render/backend/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicHooks.h"
#include "engine/ui/UiComponentKind.h"

namespace engine {
namespace {

// Screen-space vertices of the graphic being drawn; grows once, reused.
std::vector<Vertex>& Scratch() {
  // Shared by all graphics, so the contents hold only for the duration of one DrawOnScreen call.
  static std::vector<Vertex> v = [] {
    std::vector<Vertex> s;
    s.reserve(256);
    return s;
  }();
  return v;
}

}  // namespace

Graphic::~Graphic() = default;

void Graphic::SetColor(Color c) {
  if (m_color == c) return;
  m_color = c;
  SetVerticesDirty();
}

std::shared_ptr<Material> Graphic::defaultMaterial() { return Material::Find("UI/Default"); }

std::shared_ptr<Material> Graphic::material() const { return m_material ? m_material : defaultMaterial(); }

void Graphic::SetMaterial(std::shared_ptr<Material> m) {
  m_material = std::move(m);
  SetMaterialDirty();
}

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Canvas* Graphic::canvas() const {
  for (GameObject* go = gameObject(); go; go = go->parent())
    for (const auto& c : go->components())
      if ((UiKindOf(*c) & kUiCanvas) && c->enabled()) return static_cast<Canvas*>(c.get());
  return nullptr;
}

bool Graphic::Raycast(Vec2, const Camera*) const { return true; }

void Graphic::OnEnable() { SetAllDirty(); }

void Graphic::OnDisable() { m_depth = -1; }

// Hashes the addresses of the active modifiers of both kinds. Order counts: A then B gives A * 31
// + B, while the swap gives B * 31 + A. A modifier's settings are not part of it, so changing
// those needs a dirty flag.
uintptr_t Graphic::ModifierSignature() const {
  uintptr_t sig = 0;
  for (const auto& c : gameObject()->components()) {
    if (c.get() == this || !c->isActiveAndEnabled()) continue;
    if (UiKindOf(*c) & (kUiMeshModifier | kUiMaterialModifier))
      sig = sig * 31 + reinterpret_cast<uintptr_t>(c.get());
  }
  return sig;
}

const std::shared_ptr<Material>& Graphic::materialForRendering() {
  const uintptr_t sig = ModifierSignature();
  std::shared_ptr<Material> base = material();
  if (m_materialDirty || !m_renderMaterial || sig != m_materialSignature || base.get() != m_materialBase) {
    // Taken before the move below empties base. It serves only for comparison and does not own the
    // material.
    m_materialBase = base.get();
    std::shared_ptr<Material> mat = std::move(base);
    for (size_t i = 0; i < gameObject()->components().size(); ++i) {
      Component* c = gameObject()->components()[i].get();
      if (!c->isActiveAndEnabled() || !(UiKindOf(*c) & kUiMaterialModifier)) continue;
      if (auto* mod = dynamic_cast<IMaterialModifier*>(c)) mat = mod->GetModifiedMaterial(mat);
    }
    m_renderMaterial = std::move(mat);
    m_materialSignature = sig;
    m_materialDirty = false;
  }
  return m_renderMaterial;
}

void Graphic::OnPopulateMesh(VertexHelper& mesh, const Rect& rect) {
  mesh.AddQuad(rect, {0, 0, 1, 1}, m_color);
}

const VertexHelper& Graphic::GetMesh(const Rect& rect) {
  const uintptr_t sig = ModifierSignature();
  // Comparing the colour as well catches writes made straight to m_color, which bypass SetColor
  // and its dirty flag.
  if (m_verticesDirty || !(rect == m_meshRect) || !(m_color == m_meshColor) || sig != m_modifierSignature) {
    m_mesh.Clear();
    OnPopulateMesh(m_mesh, rect);
    for (size_t i = 0; i < gameObject()->components().size(); ++i) {
      Component* c = gameObject()->components()[i].get();
      if (!c->isActiveAndEnabled() || !(UiKindOf(*c) & kUiMeshModifier)) continue;
      // The hook interface is not derived from Component, so a static_cast could not reach it.
      if (auto* mod = dynamic_cast<IMeshModifier*>(c)) mod->ModifyMesh(m_mesh);
    }
    m_meshRect = rect;
    m_meshColor = m_color;
    m_modifierSignature = sig;
    m_verticesDirty = false;
  }
  return m_mesh;
}

void Graphic::DrawOnScreen(RenderDevice& device, const Affine2D& toScreen, const Rect& rect, float alpha,
                           const Rect& cull, int depth) {
  m_depth = depth;
  // Square root of the area scale: factors 2 and 8 give 4. The absolute value keeps mirrored
  // graphics positive, and a collapsed one returns below.
  const float ppu = std::sqrt(std::fabs(toScreen.a * toScreen.d - toScreen.b * toScreen.c));
  if (ppu <= 0) return;
  // Must precede GetMesh, so that vertices marked dirty here are rebuilt for this same draw.
  PrepareDraw(ppu, rect);
  const VertexHelper& mesh = GetMesh(rect);
  if (mesh.vertices.empty() || mesh.indices.empty()) return;
  // Applied to the vertices at draw time rather than stored in the mesh, so a fade causes no
  // rebuild.
  Color tint = m_canvasColor;
  tint.a *= alpha;
  if (tint.a <= 0) return;

  const Texture* texture = mainTexture();
  if (texture) {
    const std::shared_ptr<Material>& mat = materialForRendering();
    if (mat && mat->IsKeywordEnabled(kGreyKeyword))
      if (std::shared_ptr<Texture> grey = texture->Desaturated())
        texture = grey.get();  // cached by the texture
  }

  std::vector<Vertex>& out = Scratch();
  out.resize(mesh.vertices.size());
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    const UIVertex& v = mesh.vertices[i];
    const Vec2 p = toScreen.Apply(v.position);
    out[i] = {p, v.color * tint, v.uv};
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  // Only a mesh wholly outside is dropped. With a cull span of 0 to 800, one covering 790 to 820
  // is submitted whole.
  if (x1 < cull.x || x0 > cull.xMax() || y1 < cull.y || y0 > cull.yMax()) return;
  if (pixelSnap() && toScreen.b == 0 && toScreen.c == 0) {
    // Whole-pixel placement keeps rasterised text sharp.
    const Vec2 first = out[0].position;
    // One shift for all vertices keeps the shape: a first vertex at x 10.3 moves everything by
    // -0.3. Rotated or sheared graphics are not snapped.
    const Vec2 shift{std::round(first.x) - first.x, std::round(first.y) - first.y};
    for (Vertex& v : out) v.position += shift;
  }
  device.DrawTriangles(texture, out, mesh.indices);
}

}  // namespace engine
