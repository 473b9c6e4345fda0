/*
 * Describes the machine component, its event target record and the action base to the type
 * registry, so that scene JSON can name and fill them. Field names are the JSON keys and may
 * differ from the members, as "fsm" does from fsmComponent. A static flag makes later calls return
 * at once.
 */
#include "engine/fsm/FsmTypes.h"

#include "engine/fsm/Fsm.h"
#include "engine/fsm/FsmTypeBuilder.h"

namespace engine {

void RegisterFsmTypes() {
  static bool done = false;
  if (done) return;
  done = true;

  using Kind = FsmEventTarget::Kind;
  RegisterEnum<Kind>("FsmEventTargetKind", {{"self", Kind::Self},
                                            {"gameObject", Kind::GameObject},
                                            {"gameObjectFsm", Kind::GameObjectFsm},
                                            {"fsmComponent", Kind::FsmComponent},
                                            {"broadcast", Kind::Broadcast}});
  RegisterRecord<FsmEventTarget>("FsmEventTarget")
      .Field("target", &FsmEventTarget::target)
      .Field("gameObject", &FsmEventTarget::gameObject)
      .Field("fsmName", &FsmEventTarget::fsmName)
      .Field("fsm", &FsmEventTarget::fsmComponent)
      .Field("excludeSelf", &FsmEventTarget::excludeSelf)
      .Field("sendToChildren", &FsmEventTarget::sendToChildren);

  // LoadAction accepts only types that derive from this entry, so without it every action is
  // refused.
  RegisterAction<FsmStateAction>("FsmStateAction");

  auto fsm = RegisterComponent<Fsm>("Fsm")
                 .Field("name", &Fsm::m_fsmName)
                 .Field("startState", &Fsm::m_startState)
                 .Field("restartOnEnable", &Fsm::m_restartOnEnable)
                 .Field("variables", &Fsm::m_variables)
                 .Field("events", &Fsm::m_events)
                 .Field("states", &Fsm::m_states)
                 .Field("globalTransitions", &Fsm::m_globalTransitions);
  // Runs once the fields are filled, because names in one may refer to states or events in
  // another.
  fsm.info().afterLoad = [](void* object, LoadContext& ctx) {
    return static_cast<Fsm*>(object)->ValidateLoaded(ctx);
  };
}

}  // namespace engine
