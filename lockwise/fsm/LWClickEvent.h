#pragma once
// Makes the machine's own object tappable while the state is active: on
// enter it takes (or adds) the object's click listener, lets the 2D
// raycaster hit the object and subscribes; each click then sends Event to
// EventTarget. On exit the object stops taking hits and the subscription is
// dropped. Finishes on enter (clicks keep coming until the state is left).

#include "engine/core/Ref.h"
#include "engine/fsm/FsmStateAction.h"

namespace engine {
class GameObject;
class PointerEventData;
}  // namespace engine

namespace Tamber {
class TBEventTriggerListener;
}

namespace lockwise {

class LWClickEvent : public engine::FsmStateAction {
 public:
  engine::FsmEventTarget EventTarget;
  engine::FsmEvent Event;

  ~LWClickEvent() override;
  void OnEnter() override;
  void OnExit() override;
  void Disarm() override { OnExit(); }
  void Rearm() override { Listen(); }

  Tamber::TBEventTriggerListener* listener() const { return m_EventListener.Get(); }
  // Subscribed to the listener's OnClick while the state is active.
  void OnClick(engine::GameObject* go, engine::PointerEventData& data);

 private:
  void Listen();
  void Unsubscribe();

  engine::Ref<Tamber::TBEventTriggerListener> m_EventListener;
  bool m_subscribed = false;
};

}  // namespace lockwise
