#include "lockwise/bag/BagItemPanel.h"

#include <any>

#include "engine/core/GameObject.h"
#include "framework/events/TBEventManager.h"
#include "lockwise/fsm/LWEvent.h"

namespace lockwise {

void BagItemPanel::Show() {
  if (!gameObject()->parent())
    if (Tamber::TBEventManager* events = Tamber::TBEventManager::SP())
      events->ExecuteEvent(LWEvent::LWUI_GameUI_AddChild,
                           {std::any(static_cast<Tamber::TBUIBaseView*>(this))});
  // Adopted by the HUD: activated where it is; otherwise the canvas adopts it.
  TBUIBaseView::Show();
}

}  // namespace lockwise
