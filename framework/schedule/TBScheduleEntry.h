#pragma once
// A per-frame registration of the scheduler.

#include "framework/schedule/TBBasicSchedule.h"

namespace Tamber {

class TBScheduleEntry final : public TBBasicSchedule {
 public:
  TBScheduleEntry(TBLoopHandler handler, TBScheduleTarget target, int priority, bool pasued)
      : TBBasicSchedule(handler, target, TBScheduleType::SCHEDULE, priority, pasued) {}
};

}  // namespace Tamber
