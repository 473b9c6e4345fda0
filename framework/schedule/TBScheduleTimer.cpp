/*
 * Adds up the deltas from the scheduler's pass and calls the handler when the delay or the
 * interval is reached, at most once per Update. The count then decides whether the timer asks its
 * scheduler to remove it, which only marks it, so the object outlives its own Update.
 */
#include "framework/schedule/TBScheduleTimer.h"

#include "framework/schedule/TBSchedule.h"

namespace Tamber {

TBScheduleTimer::TBScheduleTimer(TBLoopHandler handler, TBScheduleTarget target, bool pasued, float interval,
                                 float delay, int repeat, int priority)
    : TBBasicSchedule(handler, target, TBScheduleType::TIMER, priority, pasued) {
  ResetTimer(pasued, interval, delay, repeat, priority);
}

void TBScheduleTimer::ResetTimer(bool pasued, float interval, float delay, int repeat, int priority) {
  m_interval = interval;
  m_delay = delay;
  m_repeat = repeat;
  m_priority = priority;
  m_pasued = pasued;
  // A delay of zero or less means no delay phase: the first call then comes after one interval.
  m_useDelay = delay > 0;
  m_forever = repeat <= 0;
  m_elapsed = 0;
  m_timerExecuted = 0;
}

void TBScheduleTimer::Update(float dlt) {
  m_elapsed += dlt;
  if (m_forever && !m_useDelay) {
    if (m_elapsed >= m_interval) {
      // The excess is dropped, not carried over: with interval 1.0 and steps of 0.4 the calls come
      // at about 1.2 and 2.4.
      m_elapsed = 0;
      m_loopHandler(0);
    }
    return;
  }
  if (m_useDelay) {
    if (m_elapsed >= m_delay) {
      // The delayed call counts towards repeat. Counting comes before the handler, because a
      // handler that re-adds its own pair resets the count to 0 through ResetTimer, and the check
      // below must see that 0 to keep the timer.
      ++m_timerExecuted;
      m_useDelay = false;
      // The next interval is counted from the delayed call.
      m_elapsed = 0;
      m_loopHandler(0);
    }
  } else if (m_elapsed >= m_interval) {
    m_elapsed = 0;
    ++m_timerExecuted;
    m_loopHandler(0);
  }
  if (!m_forever && m_timerExecuted >= m_repeat) {
    TBSchedule* owner = m_owner ? m_owner : TBSchedule::SP();
    if (owner) owner->RemoveSchedule(m_loopHandler, m_target);
  }
}

}  // namespace Tamber
