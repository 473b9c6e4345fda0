/*
 * Sets up a registration under a fresh id and later detaches it from its owner.
 */
#include "framework/schedule/TBBasicSchedule.h"

namespace Tamber {

TBBasicSchedule::TBBasicSchedule(TBLoopHandler handler, TBScheduleTarget target, TBScheduleType type,
                                 int priority, bool pasued)
    : m_scheduleType(type),
      m_target(target),
      m_loopHandler(handler),
      m_priority(priority),
      m_pasued(pasued),
      m_id(getScheduleID()) {}

// The id, priority and flags stay readable afterwards.
void TBBasicSchedule::Destroy() {
  m_target = nullptr;
  m_loopHandler = {};
}

}  // namespace Tamber
