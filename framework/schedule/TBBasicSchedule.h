#pragma once
// Base of the scheduler's registrations: per-frame entries, timers and render
// entries, each keyed by (target, handler).

#include "framework/events/Delegate.h"

namespace Tamber {

enum class TBScheduleType { SCHEDULE = 0, TIMER = 1, RENDER = 2 };

// Called with the frame's delta seconds (timers always pass 0). Equal when it
// calls the same function on the same object.
using TBLoopHandler = Delegate<void(float)>;
// The owner of a registration, compared by identity (usually `this`).
using TBScheduleTarget = const void*;

class TBSchedule;

class TBBasicSchedule {
 public:
  TBBasicSchedule(TBLoopHandler handler, TBScheduleTarget target, TBScheduleType type, int priority,
                  bool pasued);
  virtual ~TBBasicSchedule() = default;
  TBBasicSchedule(const TBBasicSchedule&) = delete;
  TBBasicSchedule& operator=(const TBBasicSchedule&) = delete;

  int ID() const { return m_id; }
  bool pasued() const { return m_pasued; }
  void SetPasued(bool pasued) { m_pasued = pasued; }
  int priority() const { return m_priority; }
  // Does not re-sort the scheduler's list.
  void SetPriority(int priority) { m_priority = priority; }
  const TBLoopHandler& loopHandler() const { return m_loopHandler; }
  TBScheduleType type() const { return m_scheduleType; }
  TBScheduleTarget target() const { return m_target; }

  virtual void Update(float dlt) { m_loopHandler(dlt); }
  void Destroy();

  // Increments the last id handed out and returns it; the first id is 1.
  static int getScheduleID() { return ++Schedule_ID; }

  bool isDirty = false;  // removal pending

 protected:
  static inline int Schedule_ID = 0;

  TBScheduleType m_scheduleType;
  TBScheduleTarget m_target;
  TBLoopHandler m_loopHandler;
  int m_priority;
  bool m_pasued;
  int m_id;
};

}  // namespace Tamber
