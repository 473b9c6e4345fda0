#pragma once
// Raycaster for the UI graphics of the canvas on the same object: hits the
// graphics that are raycast targets, are drawn, contain the pointer, lie
// inside their clip rectangles and are not under a canvas group that blocks
// raycasts. Subtrees of nested canvases that have their own raycaster are
// left to it. Hits carry the canvas's sorting values and the graphic's
// drawing depth (higher on top).

#include <vector>

#include "engine/events/BaseRaycaster.h"

namespace engine {

class Canvas;

class GraphicRaycaster : public BaseRaycaster {
 public:
  bool m_ignoreReversedGraphics = true;  // skip graphics flipped away from the camera

  Canvas* canvas() const;
  Camera* eventCamera() const override;
  int sortOrderPriority() const override;
  int renderOrderPriority() const override;
  const BaseRaycaster* rootRaycaster() const override;
  void Raycast(PointerEventData& data, std::vector<RaycastResult>& out) override;
};

}  // namespace engine
