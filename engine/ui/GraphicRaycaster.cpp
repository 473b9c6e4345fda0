/*
 * Finds which graphics of one canvas lie under the pointer and appends them to the caller's list,
 * topmost first. Raycast refreshes the canvas placement, then walks the tree of the sorting root
 * with a visitor that keeps the graphics belonging to this canvas and passing the hit tests. Hits
 * gather in drawing order in a buffer shared by all these raycasters and are then read backwards
 * into results.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <climits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/events/EventData.h"
#include "engine/events/RaycastResult.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicHooks.h"
#include "engine/ui/UiComponentKind.h"

namespace engine {
namespace {

struct Hit {
  Graphic* graphic;
  int depth;
  Vec3 world;
};

// The raycast filters on the graphic's object all let the pointer hit it.
bool FiltersAcceptAt(const Graphic& g, Vec2 screen, const Camera* camera) {
  // Testing the kind bits first spares the dynamic_cast for components that are not filters.
  // Disabled filters have no say, and an object without filters accepts the pointer.
  for (const auto& c : g.gameObject()->components()) {
    if (!c->isActiveAndEnabled() || !(UiKindOf(*c) & kUiRaycastFilter)) continue;
    if (const auto* filter = dynamic_cast<const ICanvasRaycastFilter*>(c.get()))
      if (!filter->IsRaycastLocationValid(screen, camera)) return false;
  }
  return true;
}

// Collects the hits of one raycaster, in drawing order (lowest first).
class HitVisitor final : public CanvasVisitor {
 public:
  HitVisitor(const Canvas& canvas, Vec2 screen, const Affine2D& toScreen, const Camera* camera,
             std::vector<Hit>& hits)
      : m_canvas(canvas), m_screen(screen), m_toScreen(toScreen), m_camera(camera), m_hits(hits) {}

  void Visit(const CanvasNode& node) override {
    Graphic* g = node.graphic;
    // The walk starts at the sorting root, so it can also meet graphics that answer to another
    // canvas; comparing the canvas leaves those out.
    if (node.raycastCanvas != &m_canvas || !g->raycastTarget() || !node.blocksRaycasts) return;
    if (node.hasClip && !node.clip.Contains(m_screen)) return;
    const Affine2D m = m_toScreen * node.world;
    // A zero determinant, as from a scale of 0 on one axis, has no inverse, so such a graphic
    // cannot be hit.
    if (m.a * m.d - m.b * m.c == 0) return;
    const Vec2 local = m.Inverse().Apply(m_screen);
    if (!node.rect.Contains(local)) return;
    if (!g->Raycast(m_screen, m_camera) || !FiltersAccept(*g)) return;
    const Vec2 w = node.world.Apply(local);
    m_hits.push_back({g, node.depth, {w.x, w.y, node.z}});
  }

 private:
  bool FiltersAccept(const Graphic& g) const { return FiltersAcceptAt(g, m_screen, m_camera); }

  const Canvas& m_canvas;
  Vec2 m_screen;
  Affine2D m_toScreen;
  const Camera* m_camera;
  std::vector<Hit>& m_hits;
};

// Static, so the capacity carries over between raycasts; one raycast must finish before another
// fills the buffer.
std::vector<Hit>& HitScratch() {
  static std::vector<Hit> hits = [] {
    std::vector<Hit> h;
    h.reserve(256);
    return h;
  }();
  return hits;
}

}  // namespace

Canvas* GraphicRaycaster::canvas() const {
  return gameObject() ? gameObject()->GetComponent<Canvas>() : nullptr;
}

Camera* GraphicRaycaster::eventCamera() const {
  const Canvas* c = canvas();
  return c ? c->eventCamera() : nullptr;
}

int GraphicRaycaster::sortOrderPriority() const {
  const Canvas* c = canvas();
  if (c && c->renderMode() == Canvas::RenderMode::ScreenSpaceOverlay) return c->effectiveSortingOrder();
  return INT_MIN;
}

int GraphicRaycaster::renderOrderPriority() const { return INT_MIN; }

const BaseRaycaster* GraphicRaycaster::rootRaycaster() const {
  const Canvas* c = canvas();
  if (!c) return this;
  // A nested canvas answers with the raycaster of its sorting root, or with itself when the root
  // has none.
  const auto* r = c->sortingRoot()->gameObject()->GetComponent<GraphicRaycaster>();
  return r ? r : this;
}

void GraphicRaycaster::Raycast(PointerEventData& data, std::vector<RaycastResult>& out) {
  Canvas* c = canvas();
  if (!c || !c->isActiveAndEnabled()) return;
  const Vec2 p = data.position;
  if (p.x < 0 || p.y < 0 || p.x > static_cast<float>(Screen::width()) ||
      p.y > static_cast<float>(Screen::height()))
    return;
  // Has to come before worldToScreen() is read, so that the matrix reflects the current placement.
  c->rootCanvas()->UpdateRootPlacement();
  const Camera* cam = eventCamera();
  const Affine2D toScreen = c->worldToScreen();
  std::vector<Hit>& hits = HitScratch();
  hits.clear();
  HitVisitor visitor(*c, p, toScreen, cam, hits);
  WalkCanvas(*c->sortingRoot(), toScreen, visitor);

  const bool overlay = !cam;
  const float camZ = cam ? cam->transform()->position().z : 0;
  const int layer = c->sortingLayerIndex();
  const int order = c->effectiveSortingOrder();
  // Topmost (highest depth) first.
  for (size_t i = hits.size(); i-- > 0;) {
    const Hit& h = hits[i];
    const float distance = overlay ? 0 : h.world.z - camZ;
    // Distance runs along world z only: with the camera at z = -10, a graphic at z = 0 gives 10,
    // while one at z = -15 gives -5 and is dropped as behind the camera.
    if (distance < 0) continue;
    RaycastResult r;
    r.gameObject = h.graphic->gameObject();
    r.module = this;
    r.distance = distance;
    // Counts on from results already in the list, so the index stays unique when several
    // raycasters append to it.
    r.index = static_cast<float>(out.size());
    r.depth = h.depth;
    r.sortingLayer = layer;
    r.sortingOrder = order;
    r.worldPosition = h.world;
    r.worldNormal = {0, 0, -1};
    r.screenPosition = p;
    out.push_back(r);
  }
  hits.clear();
}

}  // namespace engine
