#pragma once
// Raycaster for 2D scene objects with colliders, on each scene's main camera.
// A hit object that carries ITBRaycastFilter components is hit only if at
// least one of them answers true; otherwise the objects behind it can be hit.

#include <vector>

#include "engine/events/Physics2DRaycaster.h"

namespace Tamber {

class ITBRaycastFilter;

class TB2DRaycaster : public engine::Physics2DRaycaster {
 public:
  static constexpr int kMaxRayIntersections = 32;

  TB2DRaycaster();

  void Raycast(engine::PointerEventData& data, std::vector<engine::RaycastResult>& out) override;

 private:
  std::vector<engine::RaycastHit2D> m_RaycastResults;
  std::vector<ITBRaycastFilter*> m_TBRaycastFilters;
  int m_Count = 0;
};

}  // namespace Tamber
