/*
 * Moves the content between pages under two regimes: while m_drag is set the base scroll view
 * drives it, and otherwise LateUpdate eases it towards m_end. GotoPage picks a new target and
 * tells listeners and dots, while EndDragStep turns a release into such a call. Init has to run
 * first, since it counts the pages and sets the starting target; LateUpdate does so if autoInit is
 * still set.
 */
#include "widgets/pageview/TBPageView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "widgets/pageview/TBPageIndicator.h"
#include "widgets/pageview/TBPageTurn.h"

namespace Tamber {

namespace {
bool ManyTouches() { return engine::Input::touchCount() > 1; }
}  // namespace

// Negating the child's position brings that page into place: a page at x = 800 needs the content
// at x = -800. A bad index or a child that is no RectTransform yields zero.
engine::Vec2 TBPageView::PagePosition(int page) const {
  engine::RectTransform* c = content();
  if (!c || page < 0 || static_cast<size_t>(page) >= c->childCount()) return {};
  auto* child = dynamic_cast<engine::RectTransform*>(c->GetChild(static_cast<size_t>(page)));
  return child ? -child->anchoredPosition() : engine::Vec2{};
}

bool TBPageView::HasRaycastGraphic() const {
  const engine::Graphic* g = gameObject()->GetComponent<engine::Graphic>();
  return g && g->raycastTarget();
}

TBPageView* TBPageView::Init(int page) {
  autoInit = false;  // an explicit Init replaces the automatic one
  engine::RectTransform* c = content();
  if (!c) return this;
  c->SetPivot(m_horizontal ? engine::Vec2{0, 0.5f} : engine::Vec2{0.5f, 1});
  // Holds the last index: five children give 4, and none gives -1, which makes GotoPage turn down
  // every change of page.
  m_totalPage = static_cast<int>(c->childCount()) - 1;
  // A content without pages stays where it is.
  m_currentPage = m_totalPage < 0 ? 0 : std::clamp(page, 0, m_totalPage);
  if (m_totalPage >= 0) {
    m_end = PagePosition(m_currentPage);
    c->SetAnchoredPosition(m_end);
  }
  if (TBPageIndicator* dots = pageIndicator.Get()) {
    dots->SetIPage(this);
    dots->Build(m_totalPage + 1);
    dots->ShowPage(m_currentPage);
  }
  return this;
}

void TBPageView::GotoPage(int pageIndex, bool anim) {
  // Cleared before the checks, so even a request that is then ignored takes the content away from
  // the drag.
  m_drag = false;
  if (pageIndex == m_currentPage) return;
  if (pageIndex < 0 || pageIndex > m_totalPage) return;
  m_currentPage = pageIndex;
  m_end = PagePosition(pageIndex);
  _enableUpdate = true;
  onPageChange.Invoke();
  if (TBPageIndicator* dots = pageIndicator.Get()) dots->ShowPage(pageIndex);
  // A jump places the content at once and stops the easing, so it raises onPageChange but not
  // onScrollOver.
  if (!anim) {
    _enableUpdate = false;
    if (engine::RectTransform* c = content()) c->SetAnchoredPosition(m_end);
  }
}

void TBPageView::NextPage() {
  if (m_currentPage < m_totalPage) GotoPage(m_currentPage + 1, true);
}

void TBPageView::PrevPage() {
  if (m_currentPage > 0) GotoPage(m_currentPage - 1, true);
}

void TBPageView::OnBeginDrag(engine::PointerEventData& data) {
  if (ManyTouches() || !HasRaycastGraphic() || data.button != engine::InputButton::Left) return;
  m_drag = true;
  // Set already here, so a release that changes no page still eases back to m_end.
  _enableUpdate = true;
  m_isIn = true;
  if (engine::RectTransform* c = content()) m_contentPos = c->anchoredPosition();
  m_dragTime = static_cast<float>(engine::Time::realtimeSinceStartup());
  ScrollRect::OnBeginDrag(data);
}

void TBPageView::OnDrag(engine::PointerEventData& data) {
  if (ManyTouches()) return;
  if (!dragEnableOutSide && !m_isIn) return;
  m_dragEventData = data;
  m_hasDragEventData = true;
  if (HasRaycastGraphic()) ScrollRect::OnDrag(data);
}

void TBPageView::OnEndDrag(engine::PointerEventData& data) { EndDragStep(data); }

// The empty override keeps the wheel from scrolling the content off its page.
void TBPageView::OnScroll(engine::PointerEventData&) {}

void TBPageView::OnPointerUp(engine::PointerEventData& data) { EndDragStep(data); }

// Only a new drag sets m_isIn again, so without dragEnableOutSide a drag that left the view stays
// frozen even if the pointer returns.
void TBPageView::OnPointerExit(engine::PointerEventData&) { m_isIn = false; }

void TBPageView::OnApplicationFocus(bool focused) {
  if (focused) return;
  m_isIn = false;
  if (m_hasDragEventData) EndDragStep(m_dragEventData);
}

void TBPageView::EndDragStep(engine::PointerEventData& data) {
  // A release can arrive as end of drag, pointer up or focus loss; the first to pass clears
  // m_drag, and the others stop here.
  if (!HasRaycastGraphic() || data.button != engine::InputButton::Left || !m_drag) return;
  m_drag = false;
  m_hasDragEventData = false;
  ScrollRect::OnEndDrag(data);

  TBPageDragEnd end;
  end.horizontal = m_horizontal;
  end.pointerDelta = Axis(data.pressPosition - data.position);
  end.elapsed = static_cast<float>(engine::Time::realtimeSinceStartup()) - m_dragTime;
  if (engine::RectTransform* c = content()) end.contentMoved = Axis(c->anchoredPosition() - m_contentPos);
  if (engine::RectTransform* view = viewRect()) end.halfViewport = Axis(view->sizeDelta()) * 0.5f;

  switch (DecidePageTurn(end)) {
    case TBPageTurn::Next:
      if (m_currentPage < m_totalPage) GotoPage(m_currentPage + 1, true);
      break;
    case TBPageTurn::Previous:
      if (m_currentPage > 0) GotoPage(m_currentPage - 1, true);
      break;
    case TBPageTurn::Stay:
      break;
  }
  // Without a page change the content settles back on the current page.
}

void TBPageView::LateUpdate() {
  if (autoInit) Init(0);
  if (m_drag) {
    ScrollRect::LateUpdate();
    return;
  }
  if (!_enableUpdate) return;
  engine::RectTransform* c = content();
  if (!c) return;
  const engine::Vec2 pos = c->anchoredPosition();
  // With pageDamp 0.2 and 100 units to go, one frame covers 20 and leaves 80. The steps keep
  // shrinking, so the last unit is snapped.
  if (std::fabs(Axis(m_end - pos)) > 1) {
    c->SetAnchoredPosition(engine::Vec2::Lerp(pos, m_end, pageDamp));
    return;
  }
  c->SetAnchoredPosition(m_end);
  // Cleared before the event, so a handler that calls GotoPage can start a new settling without it
  // being cancelled here.
  _enableUpdate = false;
  onScrollOver.Invoke();
}

}  // namespace Tamber
