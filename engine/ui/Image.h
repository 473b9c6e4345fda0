#pragma once
// Draws a sprite in its rectangle: stretched (Simple, optionally keeping
// the sprite's aspect), 9-sliced by the sprite's border (Sliced), or
// partially (Filled: horizontally, vertically or radially by fillAmount).
// An override sprite, when set, is drawn instead of the sprite. Without a
// sprite the rectangle is filled with the colour.

#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {

class Sprite;

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // Fill origins: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
  // Radial360 0 bottom, 1 right, 2 top, 3 left.

  std::shared_ptr<Sprite> m_sprite;
  Type m_type = Type::Simple;
  bool m_preserveAspect = false;
  bool m_fillCenter = true;
  FillMethod m_fillMethod = FillMethod::Radial360;
  float m_fillAmount = 1;
  bool m_fillClockwise = true;
  int m_fillOrigin = 0;
  float m_pixelsPerUnitMultiplier = 1;  // scales the slice borders

  const std::shared_ptr<Sprite>& sprite() const { return m_sprite; }
  void SetSprite(std::shared_ptr<Sprite> s);
  const std::shared_ptr<Sprite>& overrideSprite() const { return m_overrideSprite; }
  // Null returns to the sprite.
  void SetOverrideSprite(std::shared_ptr<Sprite> s);
  // The sprite drawn: the override if set, else the sprite.
  const std::shared_ptr<Sprite>& activeSprite() const;

  Type type() const { return m_type; }
  void SetType(Type t);
  bool preserveAspect() const { return m_preserveAspect; }
  void SetPreserveAspect(bool p);
  bool fillCenter() const { return m_fillCenter; }
  void SetFillCenter(bool f);
  FillMethod fillMethod() const { return m_fillMethod; }
  void SetFillMethod(FillMethod m);
  float fillAmount() const { return m_fillAmount; }
  void SetFillAmount(float a);
  bool fillClockwise() const { return m_fillClockwise; }
  void SetFillClockwise(bool c);
  int fillOrigin() const { return m_fillOrigin; }
  void SetFillOrigin(int o);

  // Sprite pixels per canvas unit: the sprite's pixels per unit over the
  // canvas's reference pixels per unit.
  float pixelsPerUnit() const;
  // Sizes the rectangle to the active sprite's size in canvas units.
  void SetNativeSize();
  bool hasBorder() const;

  const Texture* mainTexture() const override;
  float preferredWidth() const override;
  float preferredHeight() const override;

 protected:
  void OnPopulateMesh(VertexHelper& mesh, const Rect& rect) override;
  void PrepareDraw(float pixelsPerUnit, const Rect& rect) override;

 private:
  void SimpleMesh(VertexHelper& mesh, const Rect& rect) const;
  void SlicedMesh(VertexHelper& mesh, const Rect& rect) const;
  void FilledMesh(VertexHelper& mesh, const Rect& rect) const;

  struct MeshKey {
    const Sprite* sprite = nullptr;
    Type type = Type::Simple;
    bool preserveAspect = false, fillCenter = true, fillClockwise = true;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1;
    int fillOrigin = 0;
    float pixelsPerUnit = 1;
    bool operator==(const MeshKey&) const = default;
  };
  MeshKey CurrentKey() const;

  std::shared_ptr<Sprite> m_overrideSprite;
  MeshKey m_meshKey;
};

}  // namespace engine
