#include "screens/setup/SetUpPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/ui/TBUIBaseView.h"
#include "lockwise/fsm/LWEvent.h"
#include "screens/common/PanelEvents.h"

namespace lockwise {

void SetUpPanel::Show() {
  if (!transform()->parent()) {
    RaiseEvent(LWEvent::LWUI_GameUI_AddChild, static_cast<Tamber::TBUIBaseView*>(this));
    return;
  }
  gameObject()->SetActive(true);
}

}  // namespace lockwise
