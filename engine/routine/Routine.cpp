/*
 * Connects coroutine suspension to the RoutineEntry that RoutineSet resumes. A timed wait records
 * its condition in the current entry and gives control back to the resumer. Awaiting another
 * Routine instead points the entry at the child and jumps into it; the child's end points it back
 * at the parent. All of this relies on CurrentSlot being set for the duration of a resume.
 */
#include "engine/routine/Routine.h"

#include "engine/log/Assert.h"
#include "engine/routine/RoutineSet.h"
#include "engine/time/Time.h"

namespace engine {
namespace detail {

RoutineEntry*& CurrentSlot() {
  static RoutineEntry* current = nullptr;
  return current;
}

RoutineEntry* CurrentEntry() { return CurrentSlot(); }

// The frame stamp lets a NextFrame wait begun in frame 5 come due only from frame 6 on.
void BeginWait(RoutineEntry* entry, WaitState wait) {
  ENGINE_ASSERT(entry, "a routine wait outside a started routine");
  wait.frame = Time::frameCount();
  entry->wait = std::move(wait);
}

}  // namespace detail

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  promise_type& p = h.promise();
  if (p.parent) {
    if (p.entry) p.entry->current = p.parent;
    return p.parent;
  }
  // Only the outermost routine has no parent, so only its end finishes the entry. Its frame is
  // left for RoutineSet::Resume to destroy, once control is back there.
  if (p.entry) p.entry->finished = true;
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> caller) noexcept {
  RoutineEntry* entry = detail::CurrentEntry();
  promise_type& p = m_handle.promise();
  p.entry = entry;
  p.parent = caller;
  if (entry) entry->current = m_handle;
  return m_handle;
}

void NextFrame::await_suspend(std::coroutine_handle<>) const {
  detail::BeginWait(detail::CurrentEntry(), {WaitKind::NextFrame, 0, 0, {}});
}

void EndOfFrame::await_suspend(std::coroutine_handle<>) const {
  detail::BeginWait(detail::CurrentEntry(), {WaitKind::EndOfFrame, 0, 0, {}});
}

// The target is fixed when the wait begins: 1.5 seconds awaited at game time 10 gives 11.5.
void WaitForSeconds::await_suspend(std::coroutine_handle<>) const {
  detail::BeginWait(detail::CurrentEntry(), {WaitKind::GameSeconds, 0, Time::time() + seconds, {}});
}

void WaitForSecondsRealtime::await_suspend(std::coroutine_handle<>) const {
  detail::BeginWait(detail::CurrentEntry(),
                    {WaitKind::RealSeconds, 0, Time::realtimeSinceStartup() + seconds, {}});
}

void WaitUntil::await_suspend(std::coroutine_handle<>) const {
  detail::BeginWait(detail::CurrentEntry(), {WaitKind::Until, 0, 0, predicate});
}

}  // namespace engine
