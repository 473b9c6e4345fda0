#pragma once
// One pass over the UI tree of a canvas in drawing order, resolving the rect
// layout top-down (each rectangle from its parent's in O(1), so a whole tree
// costs O(n)), canvas-group alpha and raycast blocking, and RectMask2D
// clips. Used by canvases to draw and by graphic raycasters to hit.

#include "engine/math/Vec.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;

struct CanvasNode {
  Graphic* graphic = nullptr;
  GameObject* gameObject = nullptr;
  Affine2D world;   // local to world
  Rect rect;        // local rectangle
  float z = 0;      // world z
  float alpha = 1;  // product of canvas-group alphas
  bool blocksRaycasts = true;
  bool hasClip = false;
  Rect clip;                        // screen pixels, when hasClip
  int depth = 0;                    // drawing order
  Canvas* raycastCanvas = nullptr;  // nearest canvas with an enabled GraphicRaycaster
};

class CanvasVisitor {
 public:
  virtual ~CanvasVisitor() = default;
  virtual void Visit(const CanvasNode& node) = 0;
};

// Visits every enabled graphic drawn by `sortingRoot` (skipping nested
// canvases that override sorting). `worldToScreen` converts world space to
// screen pixels for clips.
void WalkCanvas(Canvas& sortingRoot, const Affine2D& worldToScreen, CanvasVisitor& visitor);

// Intersection of two screen rectangles (empty when apart).
Rect IntersectRects(const Rect& a, const Rect& b);
// Screen bounds of `local` under `localToScreen`.
Rect ScreenBoundsOf(const Affine2D& localToScreen, const Rect& local);

}  // namespace engine
