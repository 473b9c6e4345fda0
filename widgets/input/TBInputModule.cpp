/*
 * Process runs one input step: the selected object comes first, with its update event and
 * navigation, then the pointers, by touch or by mouse. Touch records persist between calls, and
 * ProcessTouchEvents prunes them before it handles the current fingers.
 */
#include "widgets/input/TBInputModule.h"

#include "engine/events/BaseInput.h"
#include "engine/events/EventSystem.h"
#include "engine/platform/Input.h"
#include "engine/ui/GraphicRaycaster.h"

namespace Tamber {

void TBInputModule::Process() {
  if (m_Ban) return;
  engine::EventSystem* es = eventSystem();
  if (!es) return;
  if (!es->isFocused() && ShouldIgnoreEventsOnNoFocus()) return;

  const bool used = SendUpdateEventToSelectedObject();
  // Navigation is skipped if the selected object used the update event, and submit is tried only
  // when no move was sent, so one step does not send both.
  if (es->sendNavigationEvents() && !used)
    if (!SendMoveEventToSelectedObject()) SendSubmitEventToSelectedObject();

  const engine::BaseInput& in = input();
  if (in.touchSupported()) {
    ProcessTouchEvents();
    if (in.touchCount() == 0 && pointerDataCount() > 0) ClearPointerData();
  } else if (in.mousePresent()) {
    ProcessMouseEvent(0);
  }
}

bool TBInputModule::IsPointerOverUI(int fingerId) const {
  const engine::PointerEventData* data = GetCurPointerData(fingerId);
  if (!data || !data->pointerCurrentRaycast.gameObject) return false;
  return dynamic_cast<const engine::GraphicRaycaster*>(data->pointerCurrentRaycast.module.Get());
}

bool TBInputModule::ProcessTouchEvents() {
  const engine::BaseInput& in = input();
  const int n = in.touchCount();
  // A finger released in an earlier frame has no touch any more: drop its
  // record, even while another finger is held.
  RemovePointerDataIf([&in, n](int id) {
    // With no touches the loop does not run and every record offered is dropped.
    for (int i = 0; i < n; ++i)
      if (in.GetTouch(i).fingerId == id) return false;
    return true;
  });
  for (int i = 0; i < n; ++i) {
    const engine::Touch& touch = in.GetTouch(i);
    bool pressed = false, released = false;
    engine::PointerEventData* data = GetTouchPointerEventData(touch, pressed, released);
    ProcessTouchPress(*data, pressed, released);
    // A finger lifted in this frame gets its release from ProcessTouchPress, but no move or drag
    // after it.
    if (!released) {
      ProcessMove(*data);
      ProcessDrag(*data);
    }
  }
  return n > 0;
}

}  // namespace Tamber
