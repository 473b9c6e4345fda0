#pragma once
// A scroll view whose content is a row (horizontal) or column of pages, the
// content's direct children in child order. On release it settles on a whole
// page, chosen by a quick swipe or by how far the content was dragged; it
// covers pageDamp of the remaining distance per frame and raises
// onScrollOver on arrival. onPageChange is raised when the target page
// changes, at the start of the settling. The scroll view's inertia is never
// applied.

#include "engine/events/EventData.h"
#include "engine/reflect/PersistentEvent.h"
#include "engine/ui/ScrollRect.h"
#include "widgets/pageview/ITBPage.h"

namespace Tamber {

class TBPageIndicator;

class TBPageView : public engine::ScrollRect,
                   public ITBPage,
                   public engine::IPointerUpHandler,
                   public engine::IPointerExitHandler {
 public:
  engine::Ref<TBPageIndicator> pageIndicator;
  float pageDamp = 0.2f;
  bool dragEnableOutSide = true;
  bool autoInit = true;
  engine::PersistentEvent onScrollOver;
  engine::PersistentEvent onPageChange;

  // Lays the pages out for paging and jumps to `page` (clamped); clears
  // autoInit, so the first frame does not initialise the view again.
  TBPageView* Init(int page);
  int totalPage() const { return m_totalPage; }  // last index: count - 1
  int currentPage() const { return m_currentPage; }
  // Pages outside 0..totalPage are ignored.
  void GotoPage(int pageIndex, bool anim);
  void ShowPage(int index) override { GotoPage(index, true); }
  void NextPage();
  void PrevPage();
  bool HasNextPage() const { return m_currentPage < m_totalPage; }
  bool HasPrevPage() const { return m_currentPage > 0; }
  bool isSettling() const { return _enableUpdate; }
  bool isPageDragging() const { return m_drag; }

  void OnBeginDrag(engine::PointerEventData& data) override;
  void OnDrag(engine::PointerEventData& data) override;
  void OnEndDrag(engine::PointerEventData& data) override;
  void OnScroll(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& data) override;
  void OnPointerExit(engine::PointerEventData& data) override;

 protected:
  void LateUpdate() override;
  void OnApplicationFocus(bool focused) override;

 private:
  engine::Vec2 PagePosition(int page) const;
  bool HasRaycastGraphic() const;
  void EndDragStep(engine::PointerEventData& data);
  float Axis(engine::Vec2 v) const { return m_horizontal ? v.x : v.y; }

  float m_dragTime = 0;
  bool m_drag = false;
  engine::Vec2 m_end;
  int m_totalPage = 0;
  int m_currentPage = 0;
  bool _enableUpdate = false;
  engine::Vec2 m_contentPos;
  // A copy of the latest drag record, for ending the drag on focus loss.
  engine::PointerEventData m_dragEventData;
  bool m_hasDragEventData = false;
  bool m_isIn = false;
};

}  // namespace Tamber
