/*
 * Collects the colliders under the pointer, asks the filters on each hit object, and appends the
 * accepted hits to the caller's list. Both work lists are members, cleared after use so their
 * storage serves the next call.
 */
#include "widgets/input/TB2DRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "widgets/input/ITBRaycastFilter.h"

namespace Tamber {

TB2DRaycaster::TB2DRaycaster() {
  m_RaycastResults.reserve(64);
  m_TBRaycastFilters.reserve(64);
}

void TB2DRaycaster::Raycast(engine::PointerEventData& data, std::vector<engine::RaycastResult>& out) {
  ComputeRayIntersections(data, m_RaycastResults);
  // Counts accepted hits only, so a vetoed one leaves no gap: of three hits with the second
  // vetoed, the others get 0 and 1.
  int appended = 0;
  for (const engine::RaycastHit2D& hit : m_RaycastResults) {
    engine::GameObject* go = hit.collider ? hit.collider->gameObject() : nullptr;
    if (!go) continue;
    // Filters on the hit object itself, not on its parents.
    for (const auto& c : go->components())
      if (auto* filter = dynamic_cast<ITBRaycastFilter*>(c.get())) m_TBRaycastFilters.push_back(filter);
    m_Count = static_cast<int>(m_TBRaycastFilters.size());
    bool valid = m_Count == 0;
    for (ITBRaycastFilter* filter : m_TBRaycastFilters)
      if (filter->IsRaycastValid()) {
        valid = true;
        break;
      }
    // Must happen per hit, or one object's filters would decide for the next.
    m_TBRaycastFilters.clear();
    if (valid) out.push_back(MakeResult(hit, appended++, data));
  }
  m_RaycastResults.clear();
}

}  // namespace Tamber
