/*
 * Raises the stage-box event with a visibility flag and a mask bit of its own. The HUD combines
 * the bits, so showing here does not undo a hide made for a stage switch.
 */
#include "lockwise/stage/LWCameraVisbleStageBox.h"

#include <any>

#include "framework/events/TBEventManager.h"
#include "lockwise/fsm/LWEvent.h"
#include "lockwise/fsm/LWHelpUtils.h"

namespace lockwise {

void LWCameraVisbleStageBox::OnEnter() {
  if (Tamber::TBEventManager* events = Tamber::TBEventManager::SP())
    events->ExecuteEvent(LWEvent::LWUI_GameUI_VisbleStageBtnBox,
                         {std::any(Visble.Value()), std::any(LWHelpUtils::StageVisbleBox_Camera_Mask)});
  Finish();
}

}  // namespace lockwise
