/*
 * Keeps a level's stage number in step with a stage transition component. Start subscribes to
 * ChangeStage, finds or adds the transition and initialises it. Each accepted event is then turned
 * into an absolute stage and passed to Transform, whose clamped result goes back into m_CurStage.
 */
#include "lockwise/stage/LWStageRoom.h"

#include <any>

#include "engine/core/GameObject.h"
#include "engine/reflect/LoadContext.h"
#include "framework/events/TBEventManager.h"
#include "lockwise/fsm/LWEvent.h"
#include "lockwise/stage/LWStageTransitionDefault.h"

namespace lockwise {

namespace {
const int* intArg(const Tamber::TBEventArgs& args, size_t i) {
  // The pointer form of any_cast gives null on a type mismatch instead of throwing.
  return i < args.size() ? std::any_cast<int>(&args[i]) : nullptr;
}
}  // namespace

engine::Status LWStageRoom::CheckStages(const std::string& type, engine::LoadContext& ctx) const {
  if (m_TotalStage < 1) {
    ctx.fieldName = type + ".m_TotalStage";
    return ctx.Fail("a level has at least 1 stage, got " + std::to_string(m_TotalStage));
  }
  // Checked after the total, so the range 1..m_TotalStage is not empty here.
  if (m_CurStage < 1 || m_CurStage > m_TotalStage) {
    ctx.fieldName = type + ".m_CurStage";
    return ctx.Fail("stage " + std::to_string(m_CurStage) + " is outside 1.." + std::to_string(m_TotalStage));
  }
  return engine::Status::Ok();
}

LWStageTransitionBase* LWStageRoom::transition() const { return m_Transition.Get(); }

void LWStageRoom::Start() {
  Tamber::TBEventManager* events = Tamber::TBEventManager::SP();
  if (m_TotalStage > 1 && events)
    events->AddEvent(
        LWEvent::ChangeStage,
        [this](const std::string& tag, const Tamber::TBEventArgs& args) { onChangeStage(tag, args); }, this);
  LWStageTransitionBase* t = gameObject()->GetComponent<LWStageTransitionBase>();
  if (!t) t = gameObject()->AddComponent<LWStageTransitionDefault>();
  m_Transition = t;
  t->Init(m_CurStage, m_TotalStage);
  // Init clamps the stage, so the value is read back to keep both counters equal; later steps are
  // added to this one.
  m_CurStage = t->CurStage();
}

void LWStageRoom::OnDestroy() {
  if (Tamber::TBEventManager* events = Tamber::TBEventManager::SP()) events->RemoveAllEvent(this);
}

void LWStageRoom::onChangeStage(const std::string&, const Tamber::TBEventArgs& args) {
  LWStageTransitionBase* t = m_Transition.Get();
  if (!t) return;
  // Arguments of another shape are not a stage change.
  int next = 0;
  if (args.size() >= 2) {
    const int* stage = intArg(args, 1);
    if (!stage) return;
    next = *stage;
  } else {
    const int* step = intArg(args, 0);
    if (!step) return;
    // At stage 2 of 3 a step of 1 asks for 3; a further step asks for 4, which Transform clamps
    // back to 3.
    next = m_CurStage + *step;
  }
  m_CurStage = t->Transform(next);
}

}  // namespace lockwise
