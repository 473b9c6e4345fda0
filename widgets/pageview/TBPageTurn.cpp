/*
 * Turns the numbers of a finished drag into a page step: a fast swipe is judged by the pointer's
 * direction alone, any other drag by how far the content travelled, and the vertical axis maps
 * signs to pages the opposite way from the horizontal one.
 */
#include "widgets/pageview/TBPageTurn.h"

#include <cmath>

namespace Tamber {

namespace {
constexpr float kSwipePixels = 50;
constexpr float kSwipeSeconds = 0.2f;
constexpr float kSwipeDirection = 0.5f;
}  // namespace

TBPageTurn DecidePageTurn(const TBPageDragEnd& d) {
  if (std::fabs(d.pointerDelta) > kSwipePixels && d.elapsed < kSwipeSeconds) {
    // The pointer moved by -pointerDelta: right (or up) is positive.
    const float moved = -d.pointerDelta;
    if (d.horizontal) {
      if (moved >= kSwipeDirection) return TBPageTurn::Previous;
      if (moved <= -kSwipeDirection) return TBPageTurn::Next;
    } else {
      if (moved >= kSwipeDirection) return TBPageTurn::Next;
      if (moved <= -kSwipeDirection) return TBPageTurn::Previous;
    }
    return TBPageTurn::Stay;
  }
  if (d.horizontal) {
    // The comparison is strict: with halfViewport 400, a contentMoved of -450 gives Next, but
    // exactly -400 stays.
    if (d.contentMoved > d.halfViewport) return TBPageTurn::Previous;
    if (d.contentMoved < -d.halfViewport) return TBPageTurn::Next;
  } else {
    if (d.contentMoved > d.halfViewport) return TBPageTurn::Next;
    if (d.contentMoved < -d.halfViewport) return TBPageTurn::Previous;
  }
  return TBPageTurn::Stay;
}

}  // namespace Tamber
