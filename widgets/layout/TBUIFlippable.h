#pragma once
// Mirrors the UI graphic on its object horizontally and/or vertically about
// the centre of the graphic's rectangle; both flags together turn it by 180
// degrees.

#include "engine/core/Component.h"
#include "engine/ui/GraphicHooks.h"

namespace Tamber {

class TBUIFlippable : public engine::Component, public engine::IMeshModifier {
 public:
  bool m_Horizontal = false;
  bool m_Veritical = false;

  bool horizontal() const { return m_Horizontal; }
  void SetHorizontal(bool value);
  bool vertical() const { return m_Veritical; }
  void SetVertical(bool value);

  void ModifyMesh(engine::VertexHelper& mesh) override;

 private:
  void MarkDirty();
};

}  // namespace Tamber
