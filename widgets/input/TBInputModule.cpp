#include "widgets/input/TBInputModule.h"

#include "engine/events/BaseInput.h"
#include "engine/events/EventSystem.h"
#include "engine/platform/Input.h"

namespace Tamber {

void TBInputModule::Process() {
  if (m_Ban) return;
  engine::EventSystem* es = eventSystem();
  if (!es) return;
  if (!es->isFocused() && ShouldIgnoreEventsOnNoFocus()) return;

  const bool used = SendUpdateEventToSelectedObject();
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

bool TBInputModule::ProcessTouchEvents() {
  const engine::BaseInput& in = input();
  const int n = in.touchCount();
  for (int i = 0; i < n; ++i) {
    const engine::Touch& touch = in.GetTouch(i);
    bool pressed = false, released = false;
    engine::PointerEventData* data = GetTouchPointerEventData(touch, pressed, released);
    ProcessTouchPress(*data, pressed, released);
    if (!released) {
      ProcessMove(*data);
      ProcessDrag(*data);
    }
  }
  return n > 0;
}

}  // namespace Tamber
