/*
 * Bridges the scheduler and a state machine: a one-shot timer calls Handler, which sends the event
 * to the machine on the same object. Starting, pausing, resuming and removing all name the timer
 * by the same handler and target.
 */
#include "screens/components/ShceduleTime.h"

#include "engine/core/GameObject.h"
#include "engine/fsm/Fsm.h"
#include "framework/schedule/TBSchedule.h"

namespace lockwise {
namespace {
// Built afresh for each call; the same method and object must be bound every time for the
// scheduler to find the timer again.
Tamber::TBLoopHandler HandlerOf(ShceduleTime* self) {
  return Tamber::TBLoopHandler::Bind<&ShceduleTime::Handler>(self);
}
}  // namespace

void ShceduleTime::Start() { fsm = gameObject()->GetComponent<engine::Fsm>(); }

void ShceduleTime::StartShcedule() {
  if (Tamber::TBSchedule* schedule = Tamber::TBSchedule::SP())
    schedule->AddScheduleTimer(HandlerOf(this), this, 0, delay, 1, kPriority, false);
}

void ShceduleTime::PauseShcedule() {
  if (Tamber::TBSchedule* schedule = Tamber::TBSchedule::SP()) schedule->PauseShcedule(HandlerOf(this), this);
}

void ShceduleTime::ResumeShcedule() {
  if (Tamber::TBSchedule* schedule = Tamber::TBSchedule::SP())
    schedule->ResumeShcedule(HandlerOf(this), this);
}

void ShceduleTime::Handler(float) {
  // Started before this component's own start: find the machine now.
  if (!fsm) fsm = gameObject()->GetComponent<engine::Fsm>();
  // Without a machine the event is dropped.
  if (engine::Fsm* machine = fsm.Get()) machine->SendEvent(eventName);
}

// Looks the machine up directly instead of using fsm, so it also answers before Start.
void ShceduleTime::ForEachSentEvent(const Visit& visit) const {
  visit(gameObject()->GetComponent<engine::Fsm>(), eventName);
}

void ShceduleTime::OnDestroy() {
  // A timer left behind would call a destroyed component.
  if (Tamber::TBSchedule* schedule = Tamber::TBSchedule::SP())
    schedule->RemoveSchedule(HandlerOf(this), this);
}

}  // namespace lockwise
