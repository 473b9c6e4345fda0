/*
 * Sends one ban flag either to the input module or to the scene raycaster and event listeners.
 */
#include "lockwise/fsm/LWTouchBan.h"

#include <any>

#include "framework/director/TBDirector.h"
#include "framework/events/TBEventManager.h"
#include "lockwise/fsm/LWEvent.h"
#include "lockwise/fsm/LWHelpUtils.h"
#include "widgets/input/TBInputModule.h"

namespace lockwise {

void LWTouchBan::OnEnter() {
  const bool ban = Ban.Value();
  if (IsGlobal.Value()) {
    if (Tamber::TBDirector* d = Tamber::TBDirector::SP())
      if (auto* module = dynamic_cast<Tamber::TBInputModule*>(d->TBInputModule())) module->SetBan(ban);
  } else {
    // Both calls below take "allowed" rather than "banned", hence the negation: Ban = true
    // disables the raycaster and raises GameTouchBan with false.
    LWHelpUtils::SetSceneTapsEnabled(!ban);
    if (Tamber::TBEventManager* events = Tamber::TBEventManager::SP())
      events->ExecuteEvent(LWEvent::GameTouchBan, {std::any(!ban)});
  }
  Finish();
}

}  // namespace lockwise
