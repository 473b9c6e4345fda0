/*
 * Bridges code delegates to designer-bound events. Awake binds three private methods to the
 * listener on the same object; each drops the delegate's arguments and invokes the matching event.
 * OnDestroy unbinds them.
 */
#include "widgets/buttons/TBListenerRelay.h"

#include "engine/core/GameObject.h"
#include "widgets/buttons/TBEventTriggerListener.h"

namespace Tamber {

namespace {
using Handler = TBEventTriggerListener::VoidDelegate1::Handler;
}  // namespace

void TBListenerRelay::Awake() {
  TBEventTriggerListener* l = TBEventTriggerListener::Get(gameObject());
  l->OnClick.Add(Handler::Bind<&TBListenerRelay::Clicked>(this));
  l->OnDown.Add(Handler::Bind<&TBListenerRelay::Pressed>(this));
  l->OnUp.Add(Handler::Bind<&TBListenerRelay::Released>(this));
}

void TBListenerRelay::OnDestroy() {
  // The listener may outlive this component on the same object.
  if (auto* l = gameObject()->GetComponent<TBEventTriggerListener>()) {
    // Remove gets a freshly bound handler, so it must name the same method and object as the one
    // added in Awake.
    l->OnClick.Remove(Handler::Bind<&TBListenerRelay::Clicked>(this));
    l->OnDown.Remove(Handler::Bind<&TBListenerRelay::Pressed>(this));
    l->OnUp.Remove(Handler::Bind<&TBListenerRelay::Released>(this));
  }
}

void TBListenerRelay::Clicked(engine::GameObject*, engine::PointerEventData&) {
  // Counted before the event runs, so a handler reading clickCount already sees this click.
  ++m_clicks;
  onClick.Invoke();
}

void TBListenerRelay::Pressed(engine::GameObject*, engine::PointerEventData&) { onDown.Invoke(); }

void TBListenerRelay::Released(engine::GameObject*, engine::PointerEventData&) { onUp.Invoke(); }

}  // namespace Tamber
