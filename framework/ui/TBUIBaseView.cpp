/*
 * Connects a panel's object to its controller and, through events, to the UI canvas and manager,
 * without calling either of those directly.
 */
#include "framework/ui/TBUIBaseView.h"

#include <any>

#include "engine/core/GameObject.h"
#include "framework/events/TBEventManager.h"
#include "framework/ui/TBUIBaseCtrl.h"
#include "framework/ui/TBUIEvent.h"
#include "framework/ui/TBUIVo.h"

namespace Tamber {

void TBUIBaseView::Init(TBUIBaseCtrl* ctrl, const TBUIVo& vo) {
  m_ctrl = ctrl;
  m_uiID = vo.UIID;
  m_Oder = vo.Order;
}

// The canvas gives the object a parent while handling the event, so later calls find one and only
// activate it.
void TBUIBaseView::Show() {
  if (!m_linked && !gameObject()->parent())
    if (TBEventManager* events = TBEventManager::SP())
      events->ExecuteEvent(TBUIEvent::UIAddCanvas, {std::any(this)});
  // A view hidden before its adoption (or authored inactive) shows too.
  gameObject()->SetActive(true);
}

void TBUIBaseView::Hide() { gameObject()->SetActive(false); }

void TBUIBaseView::CloseView() {
  if (TBEventManager* events = TBEventManager::SP())
    events->ExecuteEvent(TBUIEvent::UIHide, {std::any(m_uiID)});
}

void TBUIBaseView::OnDestroy() {
  // Destroyed by its controller: CtrlDestroy already ran.
  TBUIBaseCtrl* ctrl = m_ctrl;
  // CtrlDestroy clears m_ctrl, so a controller that destroys its own view is not called back.
  // CompareView keeps a view that is not the controller's current one from resetting it.
  if (ctrl && ctrl->CompareView(this)) ctrl->DestoryUI();
  m_ctrl = nullptr;
}

}  // namespace Tamber
