#pragma once
// Base of everything a canvas draws: a coloured mesh in the rectangle of a
// RectTransform, with an optional material and texture. The mesh is built by
// OnPopulateMesh, then changed by the IMeshModifier components of the
// object; the material goes through the IMaterialModifier components. Both
// are cached and rebuilt when marked dirty, when the rectangle or colour
// changes, or when a modifier is enabled or disabled.
//
// The colour is the graphic's own; canvasColor is a separate multiplier that
// selectables (tint transitions) and toggles (checkmark fade) drive.

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Vec.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

class Camera;
class Canvas;
class Material;
class RectTransform;
class RenderDevice;
class Texture;

class Graphic : public Component {
 public:
  // The material keyword that draws the texture's grey variant.
  static constexpr const char* kGreyKeyword = "GRAY_ON";

  Color m_color = Color::White();
  bool m_raycastTarget = true;
  std::shared_ptr<Material> m_material;  // null: defaultMaterial()

  ~Graphic() override;

  Color color() const { return m_color; }
  void SetColor(Color c);
  bool raycastTarget() const { return m_raycastTarget; }
  void SetRaycastTarget(bool r) { m_raycastTarget = r; }

  // The material set on the graphic, or the shared "UI/Default".
  std::shared_ptr<Material> material() const;
  void SetMaterial(std::shared_ptr<Material> m);
  static std::shared_ptr<Material> defaultMaterial();
  // The material after the modifiers, rebuilt when dirty.
  const std::shared_ptr<Material>& materialForRendering();

  Color canvasColor() const { return m_canvasColor; }
  void SetCanvasColor(Color c) { m_canvasColor = c; }
  void SetCanvasAlpha(float a) { m_canvasColor.a = a; }

  RectTransform* rectTransform() const;
  // The nearest canvas on this object or above (null outside any canvas).
  Canvas* canvas() const;
  // Position in the drawing order of its canvas in the last frame drawn,
  // higher on top; -1 when not drawn.
  int depth() const { return m_depth; }

  void SetVerticesDirty() { m_verticesDirty = true; }
  void SetMaterialDirty() { m_materialDirty = true; }
  void SetAllDirty() { m_verticesDirty = m_materialDirty = true; }

  // Texture the mesh samples; null draws plain colour.
  virtual const Texture* mainTexture() const { return nullptr; }
  // A further test after the rectangle test of raycasts (default: hit).
  virtual bool Raycast(Vec2 screenPoint, const Camera* eventCamera) const;

  // Size this graphic would like, in canvas units (layout helpers).
  virtual float preferredWidth() const { return 0; }
  virtual float preferredHeight() const { return 0; }

  // The mesh for `rect` (the RectTransform's local rectangle), rebuilt if
  // needed.
  const VertexHelper& GetMesh(const Rect& rect);

  // Called by the canvas: draws the mesh placed by `localToScreen` (local
  // units to screen pixels), with `alpha` from canvas groups. `cull` is the
  // screen rectangle outside which nothing shows (clip or screen).
  void DrawOnScreen(RenderDevice& device, const Affine2D& localToScreen, const Rect& rect, float alpha,
                    const Rect& cull, int depth);

 protected:
  void OnEnable() override;
  void OnDisable() override;

  // Fills the mesh for `rect`; the default is one quad in the graphic's colour.
  virtual void OnPopulateMesh(VertexHelper& mesh, const Rect& rect);
  // Before drawing, with the screen pixels per local unit and the local
  // rectangle; a graphic whose look depends on them (text) updates itself
  // and marks its vertices dirty.
  virtual void PrepareDraw(float /*pixelsPerUnit*/, const Rect& /*rect*/) {}
  // Whether the drawn mesh is shifted to whole screen pixels (crisp text).
  virtual bool pixelSnap() const { return false; }

 private:
  uintptr_t ModifierSignature() const;

  Color m_canvasColor = Color::White();
  VertexHelper m_mesh;
  Rect m_meshRect{};
  Color m_meshColor{};
  uintptr_t m_modifierSignature = 0;
  uintptr_t m_materialSignature = 0;
  const Material* m_materialBase = nullptr;
  std::shared_ptr<Material> m_renderMaterial;
  int m_depth = -1;
  bool m_verticesDirty = true;
  bool m_materialDirty = true;
};

}  // namespace engine
