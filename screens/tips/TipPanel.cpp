/*
 * Shows the tip panel through the in-level helper. On closing, it raises the advert event first,
 * then lets the base class close.
 */
#include "screens/tips/TipPanel.h"

#include "framework/events/TBEventManager.h"
#include "lockwise/fsm/LWEvent.h"
#include "screens/common/InLevelPanel.h"

namespace lockwise {

void TipPanel::Show() { ShowInLevel(*this); }

void TipPanel::CloseView() {
  if (Tamber::TBEventManager* events = Tamber::TBEventManager::SP())
    events->ExecuteEvent(LWEvent::ShowRectADS, {});
  TBUIBaseView::CloseView();
}

}  // namespace lockwise
