/*
 * Ties an input module to the EventSystem on its own object and gives derived modules shared
 * helpers for picking a hit, reading a direction and moving a pointer's hover state. Enabling or
 * disabling a module makes the event system rebuild its module list. Hover state lives in the
 * PointerEventData passed in, so one module can serve several pointers.
 */
#include "engine/events/BaseInputModule.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/events/BaseInput.h"
#include "engine/events/EventInterfaces.h"
#include "engine/events/EventSystem.h"
#include "engine/events/ExecuteEvents.h"

namespace engine {

BaseInputModule::BaseInputModule() : m_defaultInput(std::make_unique<BaseInput>()) {
  m_RaycastResultCache.reserve(64);
}

BaseInputModule::~BaseInputModule() = default;

BaseInput& BaseInputModule::input() const { return m_inputOverride ? *m_inputOverride : *m_defaultInput; }

EventSystem* BaseInputModule::eventSystem() const {
  return gameObject() ? gameObject()->GetComponent<EventSystem>() : nullptr;
}

void BaseInputModule::OnEnable() {
  EventSystem* es = eventSystem();
  if (!es) es = gameObject()->AddComponent<EventSystem>();
  es->UpdateModules();
}

void BaseInputModule::OnDisable() {
  // The rebuild keeps modules whose isActiveAndEnabled() is true, so this one is dropped only if
  // that already reports false when the hook runs.
  if (EventSystem* es = eventSystem()) es->UpdateModules();
}

bool BaseInputModule::ShouldActivateModule() const { return isActiveAndEnabled(); }

bool BaseInputModule::ShouldIgnoreEventsOnNoFocus() const {
#if defined(__ANDROID__)
  return false;
#else
  return true;
#endif
}

RaycastResult BaseInputModule::FindFirstRaycast(const std::vector<RaycastResult>& candidates) {
  // Takes the first entry whose object is still alive, so the list must already be sorted best
  // first. With no such entry the result is a default one.
  for (const RaycastResult& r : candidates)
    if (r.gameObject) return r;
  return {};
}

MoveDirection BaseInputModule::DetermineMoveDirection(float x, float y, float deadZone) {
  // Compares squared lengths, so no root is needed. With a dead zone of 0.6, (0.5, 0.3) gives 0.34
  // < 0.36 and so None; (0.5, 0.5) passes, and the tie between the axes goes to the vertical one:
  // Up.
  if (x * x + y * y < deadZone * deadZone) return MoveDirection::None;
  if (std::fabs(x) > std::fabs(y)) return x > 0 ? MoveDirection::Right : MoveDirection::Left;
  return y > 0 ? MoveDirection::Up : MoveDirection::Down;
}

GameObject* BaseInputModule::FindCommonRoot(GameObject* a, GameObject* b) {
  // The search includes the objects themselves: if b lies under a, the result is a. Separate
  // trees, or a null argument, give null.
  for (GameObject* x = a; x; x = x->parent())
    for (GameObject* y = b; y; y = y->parent())
      if (x == y) return x;
  return nullptr;
}

void BaseInputModule::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnterTarget) {
  // Leaving everything (or entering from nothing): exit all hovered objects.
  if (!newEnterTarget || !data.pointerEnter) {
    for (size_t i = 0; i < data.hovered.size(); ++i)
      ExecuteEvents::Execute(data.hovered[i].Get(), data, &IPointerExitHandler::OnPointerExit);
    data.hovered.clear();
    if (!newEnterTarget) {
      data.pointerEnter.Reset();
      return;
    }
  }
  if (data.pointerEnter.Get() == newEnterTarget) return;

  // If pointerEnter was empty there is no common root, and the loops below enter the whole chain
  // up to the topmost parent.
  GameObject* commonRoot = FindCommonRoot(data.pointerEnter.Get(), newEnterTarget);
  // Moving from A/B/C to A/D has A as common root: C and then B get exit, D gets enter, and A
  // stays in hovered without receiving either event.
  for (GameObject* go = data.pointerEnter.Get(); go && go != commonRoot; go = go->parent()) {
    ExecuteEvents::Execute(go, data, &IPointerExitHandler::OnPointerExit);
    std::erase(data.hovered, Ref<GameObject>(go));
  }
  // Set between the two loops, so exit handlers still see the old target in the record and enter
  // handlers see the new one.
  data.pointerEnter = newEnterTarget;
  for (GameObject* go = newEnterTarget; go && go != commonRoot; go = go->parent()) {
    ExecuteEvents::Execute(go, data, &IPointerEnterHandler::OnPointerEnter);
    data.hovered.emplace_back(go);
  }
}

AxisEventData& BaseInputModule::GetAxisEventData(float x, float y, float deadZone) {
  // Created on first use; the record keeps the event system found at that moment.
  if (!m_axisEventData) m_axisEventData = std::make_unique<AxisEventData>(eventSystem());
  m_axisEventData->Reset();
  m_axisEventData->moveVector = {x, y};
  m_axisEventData->moveDir = DetermineMoveDirection(x, y, deadZone);
  return *m_axisEventData;
}

BaseEventData& BaseInputModule::GetBaseEventData() {
  if (!m_baseEventData) m_baseEventData = std::make_unique<BaseEventData>(eventSystem());
  m_baseEventData->Reset();
  return *m_baseEventData;
}

}  // namespace engine
