/*
 * Turns a pointer position into hits on 2D colliders. Raycast has ComputeRayIntersections fill the
 * shared m_hits list along the view ray of the camera on the same object, then MakeResult converts
 * each hit and the result is appended to the caller's list.
 */
#include "engine/events/Physics2DRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/events/EventData.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"

namespace engine {

Camera* Physics2DRaycaster::eventCamera() const {
  return gameObject() ? gameObject()->GetComponent<Camera>() : nullptr;
}

void Physics2DRaycaster::ComputeRayIntersections(const PointerEventData& data,
                                                 std::vector<RaycastHit2D>& hits) {
  hits.clear();
  const Camera* cam = eventCamera();
  if (!cam || !cam->isActiveAndEnabled()) return;
  const Vec2 p = data.position;
  // The comparisons are strict, so a position exactly on an edge still casts.
  if (p.x < 0 || p.y < 0 || p.x > static_cast<float>(Screen::width()) ||
      p.y > static_cast<float>(Screen::height()))
    return;
  // Orthographic view ray: from the near plane straight along +z.
  const float nearPlane = cam->nearClipPlane();
  const Vec3 origin = cam->ScreenToWorldPoint({p.x, p.y, nearPlane});
  const Ray ray{origin, {0, 0, 1}};
  // The ray starts on the near plane, so its length is far minus near: planes at 0.3 and 100 give
  // 99.7.
  Physics2D::GetRayIntersectionAll(ray, hits, cam->farClipPlane() - nearPlane, m_eventMask);
  // A limit of zero or less keeps the whole list; otherwise the hits at its end are cut.
  if (m_maxRayIntersections > 0 && hits.size() > static_cast<size_t>(m_maxRayIntersections))
    hits.resize(static_cast<size_t>(m_maxRayIntersections));
  for (RaycastHit2D& h : hits) h.distance += nearPlane;  // from the camera
}

RaycastResult Physics2DRaycaster::MakeResult(const RaycastHit2D& hit, int index,
                                             const PointerEventData& data) const {
  RaycastResult r;
  GameObject* go = hit.collider->gameObject();
  r.gameObject = go;
  r.module = const_cast<Physics2DRaycaster*>(this);
  r.distance = hit.distance;
  r.index = static_cast<float>(index);
  r.worldPosition = {hit.point.x, hit.point.y, hit.collider->planeZ()};
  r.worldNormal = {0, 0, -1};
  r.screenPosition = data.position;
  if (const Renderer* renderer = go->GetComponent<Renderer>()) {
    r.sortingLayer = SortingLayers::IndexOf(renderer->sortingLayerName());
    r.sortingOrder = renderer->sortingOrder();
  } else {
    // Without a renderer the hit sorts as layer Default with the initial order of 0.
    r.sortingLayer = SortingLayers::IndexOf("Default");
  }
  return r;
}

void Physics2DRaycaster::Raycast(PointerEventData& data, std::vector<RaycastResult>& out) {
  ComputeRayIntersections(data, m_hits);
  // The index counts from what the list already holds: with 2 results in it, the first hit added
  // here gets index 2.
  for (size_t i = 0; i < m_hits.size(); ++i)
    out.push_back(MakeResult(m_hits[i], static_cast<int>(out.size()), data));
  m_hits.clear();
}

}  // namespace engine
