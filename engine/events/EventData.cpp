/*
 * Implements the event records. Objects and the event system are held as Ref handles and resolved
 * on each access, so a getter can return null later in a record's life. Selection and current
 * module are not stored here but read through the event system, so records of one system agree on
 * them.
 */
#include "engine/events/EventData.h"

#include "engine/core/GameObject.h"
#include "engine/events/BaseRaycaster.h"
#include "engine/events/EventSystem.h"

namespace engine {

bool RaycastResult::isValid() const { return module.Get() != nullptr && gameObject.Get() != nullptr; }

BaseEventData::BaseEventData(EventSystem* eventSystem) : m_eventSystem(eventSystem) {}
BaseEventData::~BaseEventData() = default;

EventSystem* BaseEventData::eventSystem() const { return m_eventSystem.Get(); }

BaseInputModule* BaseEventData::currentInputModule() const {
  EventSystem* es = m_eventSystem.Get();
  return es ? es->currentInputModule() : nullptr;
}

GameObject* BaseEventData::selectedObject() const {
  EventSystem* es = m_eventSystem.Get();
  return es ? es->currentSelectedGameObject() : nullptr;
}

void BaseEventData::SetSelectedObject(GameObject* go) {
  // Passes this record along, so the deselect and select handlers receive it instead of a
  // temporary one.
  if (EventSystem* es = m_eventSystem.Get()) es->SetSelectedGameObject(go, this);
}

PointerEventData::PointerEventData(EventSystem* eventSystem) : BaseEventData(eventSystem) {
  hovered.reserve(16);
}

GameObject* PointerEventData::pointerPress() const { return m_pointerPress.Get(); }

void PointerEventData::SetPointerPress(GameObject* go) {
  // Setting the same object again must not touch lastPress. From a fresh record, setting A, null,
  // then B leaves lastPress as null, A, then null.
  if (m_pointerPress.Get() == go) return;
  m_lastPress = m_pointerPress;
  m_pointerPress = go;
}

GameObject* PointerEventData::lastPress() const { return m_lastPress.Get(); }

Camera* PointerEventData::enterEventCamera() const {
  // Null can mean that the raycaster is gone or that it has no camera, as with screen overlays;
  // callers cannot tell which.
  BaseRaycaster* m = pointerCurrentRaycast.module.Get();
  return m ? m->eventCamera() : nullptr;
}

Camera* PointerEventData::pressEventCamera() const {
  BaseRaycaster* m = pointerPressRaycast.module.Get();
  return m ? m->eventCamera() : nullptr;
}

// The event system link is deliberately not among the fields reset, so the record stays bound to
// it. A field added to the class needs a line here too, or its value leaks into the next use.
void PointerEventData::ResetToFresh() {
  m_used = false;
  pointerId = -1;
  position = delta = pressPosition = scrollDelta = {};
  clickTime = 0;
  clickCount = 0;
  button = InputButton::Left;
  eligibleForClick = false;
  useDragThreshold = true;
  dragging = false;
  pointerEnter.Reset();
  rawPointerPress.Reset();
  pointerDrag.Reset();
  pointerCurrentRaycast.Clear();
  pointerPressRaycast.Clear();
  hovered.clear();
  m_pointerPress.Reset();
  m_lastPress.Reset();
}

}  // namespace engine
