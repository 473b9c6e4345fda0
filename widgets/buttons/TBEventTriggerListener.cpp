#include "widgets/buttons/TBEventTriggerListener.h"

#include "engine/core/GameObject.h"

namespace Tamber {

TBEventTriggerListener* TBEventTriggerListener::Get(engine::GameObject* go) {
  if (!go) return nullptr;
  if (auto* existing = go->GetComponent<TBEventTriggerListener>()) return existing;
  return go->AddComponent<TBEventTriggerListener>();
}

// No filter on the button and no RaycasetValid check: a direct call always
// reaches the subscribers.
void TBEventTriggerListener::OnPointerClick(engine::PointerEventData& d) { OnClick.Invoke(gameObject(), d); }
void TBEventTriggerListener::OnPointerDown(engine::PointerEventData& d) { OnDown.Invoke(gameObject(), d); }
void TBEventTriggerListener::OnPointerEnter(engine::PointerEventData& d) { OnEnter.Invoke(gameObject(), d); }
void TBEventTriggerListener::OnPointerExit(engine::PointerEventData& d) { OnExit.Invoke(gameObject(), d); }
void TBEventTriggerListener::OnPointerUp(engine::PointerEventData& d) { OnUp.Invoke(gameObject(), d); }

}  // namespace Tamber
