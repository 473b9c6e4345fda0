#pragma once
// The decision a page view makes when a drag ends: go to the previous page,
// the next page, or settle back. Kept apart from the component so the rule
// can be checked with plain numbers.

namespace Tamber {

enum class TBPageTurn { Previous = -1, Stay = 0, Next = 1 };

struct TBPageDragEnd {
  bool horizontal = true;
  float pointerDelta = 0;  // press position minus current position along the axis (pixels)
  float elapsed = 0;       // real seconds since the drag began
  float contentMoved = 0;  // content position now minus at drag start, along the axis
  float halfViewport = 0;  // half the viewport's size along the axis
};

// Quick swipes (more than 50 pixels in under 0.2 s) go by direction, slower
// drags by how far the content moved compared with half the viewport.
TBPageTurn DecidePageTurn(const TBPageDragEnd& d);

}  // namespace Tamber
