/*
 * Binds the bridge components and scene actions to the names by which they can be looked up. Each
 * registration pairs a type with a name string and chains the members to expose. The strings are
 * separate from the C++ identifiers, so renaming a member in code leaves its key unchanged unless
 * the literal is edited too. Each action also states its base type, which is either the plain
 * state action or the every-frame one.
 */
#include "lockwise/fsm/LWFsmTypes.h"

#include "engine/fsm/Fsm.h"
#include "engine/fsm/FsmTypeBuilder.h"
#include "lockwise/fsm/LWAnimatorEventToState.h"
#include "lockwise/fsm/LWAnimatorPlay.h"
#include "lockwise/fsm/LWAnimatorStop.h"
#include "lockwise/fsm/LWAnimatorStopStart.h"
#include "lockwise/fsm/LWClickEvent.h"
#include "lockwise/fsm/LWDestroySelf.h"
#include "lockwise/fsm/LWFsmBroadcastEvent.h"
#include "lockwise/fsm/LWFsmChangeState.h"
#include "lockwise/fsm/LWFsmController.h"
#include "lockwise/fsm/LWInitState.h"
#include "lockwise/fsm/LWTouchBan.h"
#include "lockwise/fsm/LWVector2Distance.h"
#include "widgets/buttons/TBEventTriggerListener.h"  // complete for LWClickEvent's handle

namespace lockwise {

void RegisterFsmBridgeTypes() {
  static bool done = false;
  // A repeated call returns here, so the registrations below run once per process.
  if (done) return;
  done = true;
  using engine::RegisterAction;
  using Base = engine::FsmStateAction;

  engine::RegisterComponent<LWFsmController>("LWFsmController");
  // SendEvent has to be exposed for callbacks that call it by name, and m_FsmComponent because a
  // call without a machine does nothing.
  engine::RegisterComponent<LWFsmBroadcastEvent>("LWFsmBroadcastEvent")
      .Field("m_FsmComponent", &LWFsmBroadcastEvent::m_FsmComponent)
      .Method("SendEvent", &LWFsmBroadcastEvent::SendEvent);

  // Has no fields, since the action takes no settings.
  RegisterAction<LWInitState, Base>("LWInitState");
  RegisterAction<LWFsmChangeState, Base>("LWFsmChangeState")
      .Field("FsmComponent", &LWFsmChangeState::FsmComponent)
      .Field("StateName", &LWFsmChangeState::StateName);
  RegisterAction<LWClickEvent, Base>("LWClickEvent")
      .Field("EventTarget", &LWClickEvent::EventTarget)
      .Field("Event", &LWClickEvent::Event);
  RegisterAction<LWTouchBan, Base>("LWTouchBan")
      .Field("IsGlobal", &LWTouchBan::IsGlobal)
      .Field("Ban", &LWTouchBan::Ban);
  RegisterAction<LWDestroySelf, Base>("LWDestroySelf")
      .Field("targetObject", &LWDestroySelf::targetObject)
      .Field("delay", &LWDestroySelf::delay);
  // The base is EveryFrameAction because the class derives from it; the inherited everyFrame flag
  // is therefore not in this list. The key "towVariable" repeats the member's spelling exactly.
  RegisterAction<LWVector2Distance, engine::EveryFrameAction>("LWVector2Distance")
      .Field("oneVariable", &LWVector2Distance::oneVariable)
      .Field("towVariable", &LWVector2Distance::towVariable)
      .Field("storeDistance", &LWVector2Distance::storeDistance);
  RegisterAction<LWAnimatorEventToState, Base>("LWAnimatorEventToState")
      .Field("FsmComponent", &LWAnimatorEventToState::FsmComponent)
      .Field("StateName", &LWAnimatorEventToState::StateName)
      .Field("listenerEvent", &LWAnimatorEventToState::listenerEvent)
      .Field("eatEvents", &LWAnimatorEventToState::eatEvents);
  RegisterAction<LWAnimatorPlay, engine::EveryFrameAction>("LWAnimatorPlay")
      .Field("targetObject", &LWAnimatorPlay::targetObject)
      .Field("stateName", &LWAnimatorPlay::stateName)
      .Field("layer", &LWAnimatorPlay::layer)
      .Field("normalizedTime", &LWAnimatorPlay::normalizedTime);
  RegisterAction<LWAnimatorStop, Base>("LWAnimatorStop")
      .Field("targetObject", &LWAnimatorStop::targetObject)
      .Field("stateName", &LWAnimatorStop::stateName)
      .Field("layer", &LWAnimatorStop::layer)
      .Field("normalizedTime", &LWAnimatorStop::normalizedTime);
  // Takes the same fields as LWAnimatorStop except normalizedTime, because this action passes a
  // constant 0 as the time.
  RegisterAction<LWAnimatorStopStart, Base>("LWAnimatorStopStart")
      .Field("targetObject", &LWAnimatorStopStart::targetObject)
      .Field("stateName", &LWAnimatorStopStart::stateName)
      .Field("layer", &LWAnimatorStopStart::layer);
}

}  // namespace lockwise
