#include "lockwise/stage/LWStageRoom.h"

#include <any>

#include "engine/core/GameObject.h"
#include "framework/events/TBEventManager.h"
#include "lockwise/fsm/LWEvent.h"
#include "lockwise/stage/LWStageTransitionDefault.h"

namespace lockwise {

namespace {
const int* intArg(const Tamber::TBEventArgs& args, size_t i) {
  return i < args.size() ? std::any_cast<int>(&args[i]) : nullptr;
}
}  // namespace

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
    next = m_CurStage + *step;
  }
  m_CurStage = t->Transform(next);
}

}  // namespace lockwise
