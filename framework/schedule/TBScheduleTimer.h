#pragma once
// A timer registration: calls its handler (with 0) every `interval` seconds of
// the deltas it is given, optionally first after `delay` seconds, and removes
// itself from its scheduler after `repeat` calls (repeat <= 0: forever).

#include "framework/schedule/TBBasicSchedule.h"

namespace Tamber {

class TBScheduleTimer final : public TBBasicSchedule {
 public:
  TBScheduleTimer(TBLoopHandler handler, TBScheduleTarget target, bool pasued, float interval, float delay,
                  int repeat, int priority);

  void ResetTimer(bool pasued, float interval, float delay, int repeat, int priority);
  void Update(float dlt) override;

  float interval() const { return m_interval; }
  float delay() const { return m_delay; }
  int repeat() const { return m_repeat; }
  float elapsed() const { return m_elapsed; }
  int timerExecuted() const { return m_timerExecuted; }

 private:
  friend class TBSchedule;

  float m_interval = 0;
  float m_delay = 0;
  int m_repeat = 0;
  bool m_useDelay = false;
  bool m_forever = false;
  float m_elapsed = 0;
  int m_timerExecuted = 0;
  TBSchedule* m_owner = nullptr;  // the scheduler it removes itself from
};

}  // namespace Tamber
