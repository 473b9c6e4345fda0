#pragma once
// The scheduler entry of a long-press button: added on activation when the
// button long-presses, removed by what was added (the flag may change while
// active, and a left-over entry would call a destroyed button).

#include "framework/schedule/TBSchedule.h"

namespace Tamber {

template <auto Loop, class T>
void StartLongPressLoop(T* button, bool longPress, bool& registered) {
  if (!longPress) return;
  if (TBSchedule* schedule = TBSchedule::SP()) {
    schedule->AddScheduleEntry(TBLoopHandler::Bind<Loop>(button), button, TBSchedule::DEFAULT_ENTRY_PRIORITY,
                               false);
    registered = true;
  }
}

template <auto Loop, class T>
void StopLongPressLoop(T* button, bool& registered) {
  if (!registered) return;
  registered = false;
  if (TBSchedule* schedule = TBSchedule::SP())
    schedule->RemoveSchedule(TBLoopHandler::Bind<Loop>(button), button);
}

}  // namespace Tamber
