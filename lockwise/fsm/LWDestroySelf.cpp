/*
 * Destroys the resolved object directly, or through a routine that waits first and runs on the
 * director or, failing that, on the machine.
 */
#include "lockwise/fsm/LWDestroySelf.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/fsm/Fsm.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineSet.h"
#include "framework/director/TBDirector.h"

namespace lockwise {

namespace {
// Takes a Ref instead of a raw pointer, so a target that dies during the wait reads as null and is
// left alone.
engine::Routine destroyLater(engine::Ref<engine::GameObject> target, float seconds) {
  co_await engine::WaitForSeconds{seconds};
  if (engine::GameObject* go = target.Get()) engine::World::Get().Destroy(go);
}
}  // namespace

void LWDestroySelf::Reset() {
  targetObject = engine::FsmOwnerDefault::Owner();
  delay = 0.0f;
}

void LWDestroySelf::OnEnter() {
  // Finishing first covers both early returns below, so a missing target or an immediate destroy
  // cannot leave the action running.
  Finish();
  engine::GameObject* go = Resolve(targetObject);
  if (!go) return;
  const float seconds = delay.Value();
  if (seconds <= 0) {
    engine::World::Get().Destroy(go);
    return;
  }
  engine::Ref<engine::GameObject> target(go);
  if (Tamber::TBDirector* d = Tamber::TBDirector::SP(); d && d->Root()) {
    d->StartRoutine(destroyLater(target, seconds), "LWDestroySelf");
  } else if (engine::Fsm* fsm = Fsm()) {
    // Without a director the machine hosts the wait.
    engine::RoutineSet::Of(*fsm).Start(destroyLater(target, seconds), "LWDestroySelf");
  }
}

}  // namespace lockwise
