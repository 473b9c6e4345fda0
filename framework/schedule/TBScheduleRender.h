#pragma once
// A per-frame registration that runs after every other one of the pass.

#include "framework/schedule/TBBasicSchedule.h"

namespace Tamber {

class TBScheduleRender final : public TBBasicSchedule {
 public:
  static constexpr int RENDER_PRIORITY = 5000;

  TBScheduleRender(TBLoopHandler handler, TBScheduleTarget target, bool pasued)
      : TBBasicSchedule(handler, target, TBScheduleType::RENDER, RENDER_PRIORITY, pasued) {}
};

}  // namespace Tamber
