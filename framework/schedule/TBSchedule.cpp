/*
 * Keeps handler registrations per target and runs them in one priority-ordered pass per Update.
 * m_Alls owns the objects, while m_lists and m_removeLists hold plain pointers to them, so Update
 * sweeps a pointer out of m_lists before its object is freed. Adding appends and asks for a sort;
 * removing only sets isDirty and queues the pointer. Sorting waits for the start of the next pass
 * and freeing for the end of a complete one, which lets a handler add or remove registrations, its
 * own included, while the pass is running.
 */
#include "framework/schedule/TBSchedule.h"

#include <algorithm>

#include "framework/schedule/TBScheduleEntry.h"
#include "framework/schedule/TBScheduleRender.h"
#include "framework/schedule/TBScheduleTimer.h"

namespace Tamber {

TBSchedule::TBSchedule() = default;
TBSchedule::~TBSchedule() = default;

void TBSchedule::AddScheduleTimer(TBLoopHandler handler, TBScheduleTarget target, float interval, float delay,
                                  int repeat, int priority, bool pasued) {
  addSchedule(handler, target, interval, delay, repeat, priority, pasued, TBScheduleType::TIMER);
}

// Passes delay 0 and repeat -1: the timer runs forever, and its first call comes after a full
// interval, not at once.
void TBSchedule::AddScheduleTimer(TBLoopHandler handler, TBScheduleTarget target, float interval,
                                  int priority, bool pasued) {
  addSchedule(handler, target, interval, 0, -1, priority, pasued, TBScheduleType::TIMER);
}

void TBSchedule::AddScheduleTimer(TBLoopHandler handler, TBScheduleTarget target, float interval,
                                  bool pasued) {
  addSchedule(handler, target, interval, 0, -1, DEFAULT_TIMER_PRIORITY, pasued, TBScheduleType::TIMER);
}

// addSchedule reads interval, delay and repeat only for timers, so the zeros have no effect.
void TBSchedule::AddScheduleEntry(TBLoopHandler handler, TBScheduleTarget target, int priority, bool pasued) {
  addSchedule(handler, target, 0, 0, 0, priority, pasued, TBScheduleType::SCHEDULE);
}

void TBSchedule::AddScheduleEntry(TBLoopHandler handler, TBScheduleTarget target, bool pasued) {
  addSchedule(handler, target, 0, 0, 0, DEFAULT_ENTRY_PRIORITY, pasued, TBScheduleType::SCHEDULE);
}

void TBSchedule::AddScheduleRender(TBLoopHandler handler, TBScheduleTarget target, bool pasued) {
  addSchedule(handler, target, 0, 0, 0, TBScheduleRender::RENDER_PRIORITY, pasued, TBScheduleType::RENDER);
}

// Also returns a registration already marked for removal, so callers that must ignore those test
// isDirty themselves. addSchedule looks here before creating anything, which keeps at most one
// registration per pair.
TBBasicSchedule* TBSchedule::FindLive(TBLoopHandler handler, TBScheduleTarget target) const {
  auto it = m_Alls.find(target);
  if (it == m_Alls.end()) return nullptr;
  const OwnedList& own = it->second;
  for (size_t i = own.size(); i-- > 0;)
    if (own[i]->loopHandler() == handler) return own[i].get();
  return nullptr;
}

const TBBasicSchedule* TBSchedule::Find(TBLoopHandler handler, TBScheduleTarget target) const {
  return FindLive(handler, target);
}

void TBSchedule::addSchedule(TBLoopHandler handler, TBScheduleTarget target, float interval, float delay,
                             int repeat, int priority, bool pasued, TBScheduleType type) {
  if (TBBasicSchedule* s = FindLive(handler, target)) {
    if (s->isDirty) {
      s->isDirty = false;
      // Reviving must also take the pointer off the removal queue. Left there, the end of the pass
      // would free the object while m_lists still points to it. The counter goes down with it, as
      // it mirrors the queue's length.
      auto it = std::find(m_removeLists.begin(), m_removeLists.end(), s);
      if (it != m_removeLists.end()) m_removeLists.erase(it);
      --m_isRemoveDirty;
    }
    // For an existing pair the priority argument is ignored here, and a timer re-added as a
    // per-frame entry stays a timer with its old interval.
    if (type != TBScheduleType::TIMER) {
      s->SetPasued(pasued);
      return;
    }
    // Re-adding a per-frame or render pair as a timer only updates its
    // paused flag: the kind of a registration never changes.
    auto* timer = dynamic_cast<TBScheduleTimer*>(s);
    if (!timer) {
      s->SetPasued(pasued);
      return;
    }
    // Compared before ResetTimer, which overwrites the old priority. The list itself is left
    // alone, since a pass may be walking it.
    if (priority != timer->priority()) m_isSort = true;
    timer->ResetTimer(pasued, interval, delay, repeat, priority);
    return;
  }

  std::unique_ptr<TBBasicSchedule> created;
  switch (type) {
    case TBScheduleType::SCHEDULE:
      created = std::make_unique<TBScheduleEntry>(handler, target, priority, pasued);
      break;
    case TBScheduleType::RENDER:
      created = std::make_unique<TBScheduleRender>(handler, target, pasued);
      break;
    case TBScheduleType::TIMER: {
      auto timer =
          std::make_unique<TBScheduleTimer>(handler, target, pasued, interval, delay, repeat, priority);
      // Ties the timer to this scheduler, so that it removes itself from here and not from the
      // SP() instance.
      timer->m_owner = this;
      created = std::move(timer);
      break;
    }
  }
  // The plain pointer is taken first, because created is null once it has been moved into m_Alls.
  m_lists.push_back(created.get());
  m_Alls[target].push_back(std::move(created));
  m_isSort = true;
}

void TBSchedule::PauseShcedule(TBLoopHandler handler, TBScheduleTarget target) {
  TBBasicSchedule* s = FindLive(handler, target);
  if (s && !s->isDirty) s->SetPasued(true);
}

void TBSchedule::ResumeShcedule(TBLoopHandler handler, TBScheduleTarget target) {
  TBBasicSchedule* s = FindLive(handler, target);
  if (s && !s->isDirty) s->SetPasued(false);
}

void TBSchedule::RemoveSchedule(TBLoopHandler handler, TBScheduleTarget target) {
  TBBasicSchedule* s = FindLive(handler, target);
  // An already dirty registration is skipped, so a pointer is queued and counted once however
  // often it is removed.
  if (!s || s->isDirty) return;
  s->isDirty = true;
  m_removeLists.push_back(s);
  ++m_isRemoveDirty;
}

// Marks the target's registrations but leaves the m_Alls entry in place; Update erases it when the
// last one is freed.
void TBSchedule::RemoveAllSchedule(TBScheduleTarget target) {
  auto it = m_Alls.find(target);
  if (it == m_Alls.end()) return;
  OwnedList& own = it->second;
  for (size_t i = own.size(); i-- > 0;) {
    TBBasicSchedule* s = own[i].get();
    if (s->isDirty) continue;
    s->isDirty = true;
    m_removeLists.push_back(s);
    ++m_isRemoveDirty;
  }
}

// The strict comparison keeps equal priorities in their order of registration. With 5000, 1000,
// 500 in the list, a new 1000 moves past the 500 and stops behind the old 1000. Update walks from
// the end, so it runs 500, new 1000, old 1000, 5000.
void TBSchedule::SortByPriority() {
  // Stable insertion sort, highest priority first. New registrations are
  // appended at the end, so the list is nearly sorted and this needs no
  // buffer (a pass must not allocate).
  for (size_t i = 1; i < m_lists.size(); ++i) {
    TBBasicSchedule* s = m_lists[i];
    size_t j = i;
    while (j > 0 && m_lists[j - 1]->priority() < s->priority()) {
      m_lists[j] = m_lists[j - 1];
      --j;
    }
    m_lists[j] = s;
  }
}

void TBSchedule::Update(float dlt) {
  if (m_runLen >= 0) return;  // a handler must not start a nested pass
  if (m_isSort) {
    m_isSort = false;
    SortByPriority();
  }
  // Puts the position back to -1 even when a handler throws; otherwise the check at the top would
  // turn away every later pass.
  struct PassGuard {
    int& pos;
    ~PassGuard() { pos = -1; }
  } guard{m_runLen};
  // Walked from the end: ascending priority. Registrations added by handlers
  // go behind the current position and first run next pass.
  for (m_runLen = static_cast<int>(m_lists.size()) - 1; m_runLen >= 0; --m_runLen) {
    TBBasicSchedule* s = m_lists[static_cast<size_t>(m_runLen)];
    // Both flags are read just before the call, so a registration paused or removed by an earlier
    // handler of the same pass no longer runs in it.
    if (!s->pasued() && !s->isDirty) s->Update(dlt);
  }
  if (m_isRemoveDirty <= 0) return;

  // Every dirty registration is in m_removeLists: drop them from the sorted
  // list in one order-preserving sweep, then free them through their owners.
  std::erase_if(m_lists, [](const TBBasicSchedule* s) { return s->isDirty; });
  for (size_t i = m_removeLists.size(); i-- > 0;) {
    TBBasicSchedule* s = m_removeLists[i];
    auto it = m_Alls.find(s->target());
    if (it == m_Alls.end()) continue;
    OwnedList& own = it->second;
    auto pos = std::find_if(own.begin(), own.end(), [s](const auto& p) { return p.get() == s; });
    if (pos == own.end()) continue;
    // Destroy needs the object alive, so it comes before the erase that frees it.
    s->Destroy();
    own.erase(pos);
    // Comes last because it also destroys the vector that own refers to.
    if (own.empty()) m_Alls.erase(it);
  }
  m_removeLists.clear();
  m_isRemoveDirty = 0;
}

}  // namespace Tamber
