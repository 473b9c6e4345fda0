/*
 * Asks for the HUD to be hidden through an event, so this action needs no reference to the HUD's
 * controller. Without an event manager the request is dropped and the action finishes all the
 * same.
 */
#include "screens/level/VelHideGameUI.h"

#include <any>

#include "framework/events/TBEventManager.h"
#include "framework/ui/TBUIEvent.h"
#include "lockwise/shared/LWUIConfig.h"

namespace lockwise {

void VelHideGameUI::OnEnter() {
  b = IsHide.Value();
  if (b) OffGameUI();
  Finish();
}

void VelHideGameUI::OffGameUI() {
  if (Tamber::TBEventManager* events = Tamber::TBEventManager::SP())
    events->ExecuteEvent(Tamber::TBUIEvent::UIHide, {std::any(LWUIConfig::GameUI)});
}

}  // namespace lockwise
