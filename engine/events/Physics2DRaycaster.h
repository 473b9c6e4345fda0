#pragma once
// Raycaster for 2D scene objects: on a camera, it hits the colliders under
// the pointer along the camera's view ray. Hits sort by the sorting layer
// and order of the hit object's renderer (if it has one), then distance.

#include <vector>

#include "engine/events/BaseRaycaster.h"
#include "engine/events/RaycastResult.h"
#include "engine/physics2d/RaycastHit2D.h"

namespace engine {

class Physics2DRaycaster : public BaseRaycaster {
 public:
  int m_maxRayIntersections = 0;  // 0: no limit
  int m_eventMask = -1;           // layers that can be hit

  int maxRayIntersections() const { return m_maxRayIntersections; }
  void SetMaxRayIntersections(int n) { m_maxRayIntersections = n; }
  int eventMask() const { return m_eventMask; }
  void SetEventMask(int mask) { m_eventMask = mask; }

  // The camera on the same object.
  Camera* eventCamera() const override;
  void Raycast(PointerEventData& data, std::vector<RaycastResult>& out) override;

 protected:
  // The colliders under data.position, nearest first, at most
  // maxRayIntersections; empty when the pointer is outside the camera's
  // view or there is no camera. Clears `hits` first.
  void ComputeRayIntersections(const PointerEventData& data, std::vector<RaycastHit2D>& hits);
  // The result Raycast appends for `hit` as the `index`-th hit.
  RaycastResult MakeResult(const RaycastHit2D& hit, int index, const PointerEventData& data) const;

 private:
  std::vector<RaycastHit2D> m_hits;
};

}  // namespace engine
