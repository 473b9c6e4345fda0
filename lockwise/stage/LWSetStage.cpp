/*
 * Raises ChangeStage with two arguments; LWStageRoom takes the second as the absolute stage and
 * leaves the first unread.
 */
#include "lockwise/stage/LWSetStage.h"

#include <any>

#include "framework/events/TBEventManager.h"
#include "lockwise/fsm/LWEvent.h"

namespace lockwise {

void LWSetStage::OnEnter() {
  if (Tamber::TBEventManager* events = Tamber::TBEventManager::SP())
    events->ExecuteEvent(LWEvent::ChangeStage, {std::any(0), std::any(Stage.Value())});
  Finish();
}

}  // namespace lockwise
