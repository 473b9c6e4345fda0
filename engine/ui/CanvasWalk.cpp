/*
 * Walks the tree below a sorting root depth first and hands graphics to a visitor with layout,
 * alpha and clip already resolved. WalkCanvas runs a Walker, whose Run seeds a WalkState from the
 * root's transform and from the groups, masks and canvases above it. VisitNode folds in the node's
 * own components, visits its graphics and then recurses, with ChildState deriving each child's
 * placement from its parent's rectangle. A parent's graphics are therefore numbered before those
 * of its children.
 */
#include "engine/ui/CanvasWalk.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UiComponentKind.h"

namespace engine {
namespace {

// What a node inherits from above. It is passed by value, so a node's changes reach its subtree
// but not its siblings. z is kept apart because the affine transform is two-dimensional, and clip
// means something only when hasClip is set.
struct WalkState {
  Affine2D world;
  Rect rect;
  float z;
  float alpha;
  bool blocks;
  bool hasClip;
  Rect clip;
  Canvas* raycastCanvas;
};

class Walker {
 public:
  Walker(Canvas& root, const Affine2D& worldToScreen, CanvasVisitor& v)
      : m_root(root), m_toScreen(worldToScreen), m_visitor(v) {}

  void Run() {
    GameObject* go = m_root.gameObject();
    WalkState s;
    s.world = go->transform()->localToWorld();
    s.z = go->transform()->position().z;
    const auto* rt = dynamic_cast<const RectTransform*>(go->transform());
    s.rect = rt ? rt->rect() : Rect{};
    // Groups and masks above the root still apply (nested canvases).
    GameObject* parent = go->parent();
    s.alpha = CanvasGroup::AlphaOf(parent);
    s.blocks = CanvasGroup::AllowsRaycasts(parent);
    s.hasClip = false;
    for (GameObject* p = parent; p; p = p->parent()) {
      const auto* mask = p->GetComponent<RectMask2D>();
      if (!mask || !mask->isActiveAndEnabled()) continue;
      const Rect c = mask->ScreenClip(m_toScreen);
      s.clip = s.hasClip ? IntersectRects(s.clip, c) : c;
      s.hasClip = true;
    }
    // A nested canvas without its own raycaster belongs to the nearest one above that has one.
    // VisitNode replaces this value if the root has its own.
    s.raycastCanvas = nullptr;
    for (GameObject* p = parent; p && !s.raycastCanvas; p = p->parent())
      if (auto* c = p->GetComponent<Canvas>(); c && HasRaycaster(*p)) s.raycastCanvas = c;
    VisitNode(*go, s);
  }

 private:
  static bool HasRaycaster(const GameObject& go) {
    for (const auto& c : go.components())
      if ((UiKindOf(*c) & kUiGraphicRaycaster) && c->isActiveAndEnabled()) return true;
    return false;
  }

  void VisitNode(GameObject& go, WalkState s) {
    // One pass over the components (the transform aside) finds groups, a
    // canvas, a mask and the graphics.
    const RectMask2D* mask = nullptr;
    const size_t firstGraphic = m_graphics.size();
    for (const auto& c : go.components()) {
      Component* comp = c.get();
      if (comp == go.transform() || !comp->isActiveAndEnabled()) continue;
      const uint8_t kind = UiKindOf(*comp);
      if (kind & kUiGraphic) m_graphics.push_back(static_cast<Graphic*>(comp));
      if (kind & kUiCanvasGroup) {
        const auto* group = static_cast<const CanvasGroup*>(comp);
        // Inherited alpha 0.5 and own alpha 0.8 give 0.4, or 0.8 when the group ignores its
        // parents.
        s.alpha = group->ignoreParentGroups() ? group->alpha() : s.alpha * group->alpha();
        s.blocks =
            group->ignoreParentGroups() ? group->blocksRaycasts() : s.blocks && group->blocksRaycasts();
      }
      if (kind & kUiCanvas) {
        auto* cv = static_cast<Canvas*>(comp);
        // The root is exempt, since an overriding canvas walked as its own root would otherwise
        // return here and visit nothing. The resize drops graphics listed before the canvas
        // component.
        if (cv != &m_root && cv->overrideSorting()) {
          m_graphics.resize(firstGraphic);
          return;  // drawn as its own renderer
        }
        if (HasRaycaster(go)) s.raycastCanvas = cv;
      }
      if (kind & kUiRectMask) mask = static_cast<const RectMask2D*>(comp);
    }
    // Visiting waits until all components are scanned, so a group or canvas listed after a graphic
    // on the same object still affects it.
    for (size_t i = firstGraphic; i < m_graphics.size(); ++i) {
      CanvasNode node;
      node.graphic = m_graphics[i];
      node.gameObject = &go;
      node.world = s.world;
      node.rect = s.rect;
      node.z = s.z;
      node.alpha = s.alpha;
      node.blocksRaycasts = s.blocks;
      node.hasClip = s.hasClip;
      node.clip = s.clip;
      node.depth = m_depth++;
      node.raycastCanvas = s.raycastCanvas;
      m_visitor.Visit(node);
    }
    m_graphics.resize(firstGraphic);
    // A mask clips what is below it, not itself.
    if (mask) {
      // The padding holds four insets: x and y from the low edges, width and height from the high
      // ones. A rectangle 100 wide with x 10 and width 5 leaves 85.
      const Rect pad = mask->m_padding;
      const Rect inner{s.rect.x + pad.x, s.rect.y + pad.y, s.rect.width - pad.x - pad.width,
                       s.rect.height - pad.y - pad.height};
      const Rect c = ScreenBoundsOf(m_toScreen * s.world, inner);
      s.clip = s.hasClip ? IntersectRects(s.clip, c) : c;
      s.hasClip = true;
    }
    for (size_t i = 0; i < go.childCount(); ++i) {
      GameObject* child = go.GetChild(i);
      if (child->activeInHierarchy()) VisitNode(*child, ChildState(*child, s));
    }
  }

  static WalkState ChildState(GameObject& child, const WalkState& parent) {
    WalkState s = parent;
    Transform* t = child.transform();
    const Vec3 euler = t->localEulerAngles();
    const Vec3 scale = t->localScale();
    Vec2 pos;
    if (const auto* rt = dynamic_cast<const RectTransform*>(t)) {
      const Rect& pr = parent.rect;
      const Vec2 amin = rt->anchorMin(), amax = rt->anchorMax(), pivot = rt->pivot();
      const Vec2 sd = rt->sizeDelta();
      // Anchors spanning 0 to 1 in a parent 200 wide, with a size delta of -20, give a width of
      // 180. With pivot 0.5 the child's origin sits at the parent's middle plus the anchored
      // position, and its rectangle starts at -90.
      const Vec2 size{(amax.x - amin.x) * pr.width + sd.x, (amax.y - amin.y) * pr.height + sd.y};
      const Vec2 a{amin.x + (amax.x - amin.x) * pivot.x, amin.y + (amax.y - amin.y) * pivot.y};
      pos = Vec2{pr.x + a.x * pr.width, pr.y + a.y * pr.height} + rt->anchoredPosition();
      s.rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
      s.z = parent.z + t->Transform::localPosition().z;
    } else {
      // A plain transform has an empty rectangle, so a RectTransform below it gets its size from
      // its size delta alone.
      const Vec3 p = t->localPosition();
      pos = {p.x, p.y};
      s.rect = {};
      s.z = parent.z + p.z;
    }
    s.world = parent.world * Affine2D::TRS(pos, euler.z, {scale.x, scale.y});
    return s;
  }

  Canvas& m_root;
  Affine2D m_toScreen;
  CanvasVisitor& m_visitor;
  int m_depth = 0;
  // Graphics of the nodes on the current path; grows once, reused.
  static inline thread_local std::vector<Graphic*> m_graphics;
};

}  // namespace

Rect IntersectRects(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  // Rectangles apart would give a negative extent: spans 0 to 10 and 20 to 30 yield 10 - 20,
  // clamped to 0.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

Rect ScreenBoundsOf(const Affine2D& m, const Rect& r) { return m.ApplyBounds(r); }

void WalkCanvas(Canvas& sortingRoot, const Affine2D& worldToScreen, CanvasVisitor& visitor) {
  if (!sortingRoot.gameObject() || !sortingRoot.gameObject()->activeInHierarchy()) return;
  Walker(sortingRoot, worldToScreen, visitor).Run();
}

}  // namespace engine
