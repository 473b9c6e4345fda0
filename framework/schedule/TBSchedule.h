#pragma once
// Runs code once per frame for objects that are not scene components, or
// that want a per-frame step only while some state lasts. Registrations are
// keyed by (target, handler); adding an existing pair updates it instead.
// The pass runs registrations in ascending priority (entries 500, timers
// 1000, render entries 5000 by default; among equal priorities the later
// registration first). Removals are marked and applied at the end of the
// pass; a pair removed and added again before that is revived in place.
//
//   TBSchedule::SP()->AddScheduleEntry(TBLoopHandler::Bind<&Drag::Tick>(this), this);
//   TBSchedule::SP()->AddScheduleTimer(TBLoopHandler::Bind<&Ad::Retry>(this), this,
//                                      0, 2.0f, 1, 1000, false);   // once, in 2 s
//   TBSchedule::SP()->RemoveAllSchedule(this);
//
// Main thread only.

#include <memory>
#include <unordered_map>
#include <vector>

#include "framework/schedule/TBBasicSchedule.h"

namespace Tamber {

class TBDirector;

class TBSchedule {
 public:
  static constexpr int DEFAULT_ENTRY_PRIORITY = 500;
  static constexpr int DEFAULT_TIMER_PRIORITY = 1000;

  // The instance the director created; null before start-up.
  static TBSchedule* SP() { return s_sp; }

  TBSchedule();
  ~TBSchedule();
  TBSchedule(const TBSchedule&) = delete;
  TBSchedule& operator=(const TBSchedule&) = delete;

  void AddScheduleTimer(TBLoopHandler handler, TBScheduleTarget target, float interval, float delay,
                        int repeat, int priority, bool pasued);
  void AddScheduleTimer(TBLoopHandler handler, TBScheduleTarget target, float interval, int priority,
                        bool pasued);
  void AddScheduleTimer(TBLoopHandler handler, TBScheduleTarget target, float interval, bool pasued = false);
  void AddScheduleEntry(TBLoopHandler handler, TBScheduleTarget target, int priority, bool pasued);
  void AddScheduleEntry(TBLoopHandler handler, TBScheduleTarget target, bool pasued = false);
  void AddScheduleRender(TBLoopHandler handler, TBScheduleTarget target, bool pasued = false);
  // A priority without the paused flag would silently convert to `pasued`.
  void AddScheduleTimer(TBLoopHandler, TBScheduleTarget, float, int) = delete;
  void AddScheduleEntry(TBLoopHandler, TBScheduleTarget, int) = delete;

  void PauseShcedule(TBLoopHandler handler, TBScheduleTarget target);
  void ResumeShcedule(TBLoopHandler handler, TBScheduleTarget target);
  void RemoveSchedule(TBLoopHandler handler, TBScheduleTarget target);
  void RemoveAllSchedule(TBScheduleTarget target);

  // The pass; called by the director's tick with the frame's scaled delta.
  // Errors raised by handlers propagate; pending removals then wait for the
  // next complete pass.
  void Update(float dlt);

  // Inspection (tests, diagnostics).
  size_t count() const { return m_lists.size(); }
  int pendingRemovals() const { return m_isRemoveDirty; }
  // The registration of the pair, dirty or not; null when there is none.
  const TBBasicSchedule* Find(TBLoopHandler handler, TBScheduleTarget target) const;

  // Expires with this scheduler, for holders that may outlive it.
  std::weak_ptr<const int> lifetime() const { return m_lifetime; }

 private:
  friend class TBDirector;
  static void SetSP(TBSchedule* sp) { s_sp = sp; }

  void addSchedule(TBLoopHandler handler, TBScheduleTarget target, float interval, float delay, int repeat,
                   int priority, bool pasued, TBScheduleType type);
  TBBasicSchedule* FindLive(TBLoopHandler handler, TBScheduleTarget target) const;
  void SortByPriority();

  static inline TBSchedule* s_sp = nullptr;

  using OwnedList = std::vector<std::unique_ptr<TBBasicSchedule>>;
  std::unordered_map<TBScheduleTarget, OwnedList> m_Alls;  // owns the registrations
  std::vector<TBBasicSchedule*> m_lists;                   // sorted, highest priority first
  std::vector<TBBasicSchedule*> m_removeLists;
  bool m_isSort = false;
  int m_isRemoveDirty = 0;
  int m_runLen = -1;  // position of the pass; -1 outside a pass
  std::shared_ptr<const int> m_lifetime = std::make_shared<const int>(0);
};

}  // namespace Tamber
