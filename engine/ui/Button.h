#pragma once
// A push button: a click (press and release on it with the primary button)
// or a submit raises onClick while the button is interactable.

#include "engine/events/EventInterfaces.h"
#include "engine/reflect/PersistentEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  PersistentEvent m_onClick;

  PersistentEvent& onClick() { return m_onClick; }
  // Raises onClick as a click would.
  void Press();

  void OnPointerClick(PointerEventData& data) override;
  void OnSubmit(BaseEventData& data) override;
};

}  // namespace engine
