#pragma once
// Picks an item up into the bag ("PickUpItem" with ItemID). With IsExecute
// at once on enter; otherwise every tap on the machine's own object while
// the state is active picks it up and then sends PickUpEvent. Finishes on
// enter. A scene naming an item the item table lacks does not load.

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

class LWPickUpItem : public engine::FsmStateAction {
 public:
  engine::FsmInt ItemID;
  engine::FsmBool IsExecute;
  engine::FsmEvent PickUpEvent;

  ~LWPickUpItem() override;
  engine::Status Validate() const override;
  void OnEnter() override;
  void OnExit() override;
  void Disarm() override { OnExit(); }
  void Rearm() override;

  Tamber::TBEventTriggerListener* listener() const { return m_EventListener.Get(); }
  // Subscribed to the listener's OnClick while the state is active.
  void OnClick(engine::GameObject* go, engine::PointerEventData& data);

 private:
  void raisePickUp() const;
  void Listen();
  void Unsubscribe();

  engine::Ref<Tamber::TBEventTriggerListener> m_EventListener;
  bool m_subscribed = false;
};

}  // namespace lockwise
