/*
 * Reflects the vertices of a graphic's mesh about the centre of its rectangle. The setters mark
 * the graphic dirty so that its mesh is built again; writing the public flags directly does not.
 */
#include "widgets/layout/TBUIFlippable.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/VertexHelper.h"

namespace Tamber {

void TBUIFlippable::SetHorizontal(bool value) {
  m_Horizontal = value;
  MarkDirty();
}

void TBUIFlippable::SetVertical(bool value) {
  m_Veritical = value;
  MarkDirty();
}

void TBUIFlippable::MarkDirty() {
  if (auto* graphic = gameObject()->GetComponent<engine::Graphic>()) graphic->SetVerticesDirty();
}

void TBUIFlippable::ModifyMesh(engine::VertexHelper& mesh) {
  if (!m_Horizontal && !m_Veritical) return;
  const auto* rt = dynamic_cast<const engine::RectTransform*>(transform());
  if (!rt) return;
  const engine::Vec2 c = rt->rect().center();
  for (engine::UIVertex& v : mesh.vertices) {
    // Reflection about the centre: with c.x 50, a vertex at 20 moves to 80.
    if (m_Horizontal) v.position.x = 2 * c.x - v.position.x;
    if (m_Veritical) v.position.y = 2 * c.y - v.position.y;
  }
}

}  // namespace Tamber
