/*
 * Keeps a PointerEventData record for each pointer id, so that position, press and drag state
 * carry over from frame to frame. GetTouchPointerEventData and GetMousePointerEventData refresh
 * position, delta and raycast hit; ProcessMove and ProcessDrag act on those values and so must run
 * after them. Records in use sit in m_pointerData and retired ones in m_freeRecords, and a pointer
 * to a retired record must not be kept, since the next new pointer may take it over.
 */
#include "engine/events/PointerInputModule.h"

#include "engine/core/GameObject.h"
#include "engine/events/BaseInput.h"
#include "engine/events/EventInterfaces.h"
#include "engine/events/EventSystem.h"
#include "engine/events/ExecuteEvents.h"
#include "engine/platform/Input.h"

namespace engine {

PointerInputModule::PointerInputModule() {
  // Room for every touch plus the three mouse buttons, so neither vector has to regrow while only
  // those ids are in use.
  m_pointerData.reserve(Input::kMaxTouches + 3);
  m_freeRecords.reserve(Input::kMaxTouches + 3);
}

PointerInputModule::~PointerInputModule() = default;

bool PointerInputModule::MouseState::AnyPressesThisFrame() const {
  for (const auto& b : buttons)
    if (b.PressedThisFrame()) return true;
  return false;
}

bool PointerInputModule::MouseState::AnyReleasesThisFrame() const {
  for (const auto& b : buttons)
    if (b.ReleasedThisFrame()) return true;
  return false;
}

// The pointer handed out aims at the heap record, not at the vector slot, so it stays valid when
// other records are added or removed.
bool PointerInputModule::GetPointerData(int id, PointerEventData*& data, bool create) {
  for (auto& [pid, rec] : m_pointerData)
    if (pid == id) {
      data = rec.get();
      return false;
    }
  if (!create) {
    data = nullptr;
    return false;
  }
  std::unique_ptr<PointerEventData> rec;
  if (!m_freeRecords.empty()) {
    rec = std::move(m_freeRecords.back());
    m_freeRecords.pop_back();
    // A retired record still carries the state of its last pointer, which must go before it serves
    // a new id.
    rec->ResetToFresh();
  } else {
    rec = std::make_unique<PointerEventData>(eventSystem());
  }
  rec->pointerId = id;
  data = rec.get();
  m_pointerData.emplace_back(id, std::move(rec));
  return true;
}

void PointerInputModule::RemovePointerData(PointerEventData* data) {
  for (size_t i = 0; i < m_pointerData.size(); ++i) {
    if (m_pointerData[i].second.get() != data) continue;
    m_freeRecords.push_back(std::move(m_pointerData[i].second));
    // Later entries move down by one. RemovePointerDataIf walks from the end, so it has already
    // visited those and skips none.
    m_pointerData.erase(m_pointerData.begin() + static_cast<long>(i));
    return;
  }
}

void PointerInputModule::ClearPointerData() {
  for (auto& entry : m_pointerData) m_freeRecords.push_back(std::move(entry.second));
  m_pointerData.clear();
  // The mouse state holds raw pointers to the records just retired; they are nulled so that it
  // does not refer to a record later given to another pointer.
  for (auto& b : m_mouseState.buttons) b.buttonData = nullptr;
}

PointerEventData* PointerInputModule::GetLastPointerEventData(int pointerId) const {
  for (const auto& [pid, rec] : m_pointerData)
    if (pid == pointerId) return rec.get();
  return nullptr;
}

bool PointerInputModule::IsPointerOverGameObject(int pointerId) const {
  const PointerEventData* d = GetLastPointerEventData(pointerId);
  // Answers from the last hover that was processed; no new raycast is made.
  return d && d->pointerEnter;
}

PointerEventData* PointerInputModule::GetTouchPointerEventData(const Touch& touch, bool& pressed,
                                                               bool& released) {
  PointerEventData* d = nullptr;
  const bool created = GetPointerData(touch.fingerId, d, true);
  d->Reset();
  // A finger without a record counts as pressed whatever its phase, so its later release has a
  // press to end.
  pressed = created || touch.phase == TouchPhase::Began;
  released = touch.phase == TouchPhase::Canceled || touch.phase == TouchPhase::Ended;
  if (created) d->position = touch.position;
  // A press starts with no movement. Otherwise a touch going from (100, 50) to (104, 47) gets a
  // delta of (4, -3), which is why the old position is overwritten only afterwards.
  d->delta = pressed ? Vec2{} : touch.position - d->position;
  d->position = touch.position;
  d->button = InputButton::Left;
  // With no object under a cancelled touch, the release finds no target for a click or a drop.
  if (touch.phase == TouchPhase::Canceled) {
    d->pointerCurrentRaycast.Clear();
  } else if (EventSystem* es = eventSystem()) {
    es->RaycastAll(*d, m_RaycastResultCache);
    d->pointerCurrentRaycast = FindFirstRaycast(m_RaycastResultCache);
    m_RaycastResultCache.clear();
  }
  return d;
}

// Copies only what the buttons of one mouse share. Press and drag fields stay out, since each
// button tracks its own.
void PointerInputModule::CopyFromTo(const PointerEventData& from, PointerEventData& to) {
  to.position = from.position;
  to.delta = from.delta;
  to.scrollDelta = from.scrollDelta;
  to.pointerCurrentRaycast = from.pointerCurrentRaycast;
  to.pointerEnter = from.pointerEnter;
}

PointerInputModule::FramePressState PointerInputModule::StateForMouseButton(int buttonId) const {
  const bool pressed = input().GetMouseButtonDown(buttonId);
  const bool released = input().GetMouseButtonUp(buttonId);
  // Both edges can fall within one frame on a quick click; reporting just one would lose the press
  // or the release.
  if (pressed && released) return FramePressState::PressedAndReleased;
  if (pressed) return FramePressState::Pressed;
  if (released) return FramePressState::Released;
  return FramePressState::NotChanged;
}

PointerInputModule::MouseState& PointerInputModule::GetMousePointerEventData(int /*id*/) {
  PointerEventData* left = nullptr;
  const bool created = GetPointerData(kMouseLeftId, left, true);
  left->Reset();
  const Vec2 pos = input().mousePosition();
  // Seeding the position makes the first delta zero instead of a jump from the record's starting
  // position.
  if (created) left->position = pos;
  left->delta = pos - left->position;
  left->position = pos;
  left->scrollDelta = input().mouseScrollDelta();
  left->button = InputButton::Left;
  if (EventSystem* es = eventSystem()) {
    // One raycast serves all three buttons, because CopyFromTo passes the hit on to the right and
    // middle records.
    es->RaycastAll(*left, m_RaycastResultCache);
    left->pointerCurrentRaycast = FindFirstRaycast(m_RaycastResultCache);
    m_RaycastResultCache.clear();
  }

  PointerEventData* right = nullptr;
  GetPointerData(kMouseRightId, right, true);
  right->Reset();
  CopyFromTo(*left, *right);
  right->button = InputButton::Right;

  PointerEventData* middle = nullptr;
  GetPointerData(kMouseMiddleId, middle, true);
  middle->Reset();
  CopyFromTo(*left, *middle);
  middle->button = InputButton::Middle;

  m_mouseState.buttons[0] = {StateForMouseButton(0), left};
  m_mouseState.buttons[1] = {StateForMouseButton(1), right};
  m_mouseState.buttons[2] = {StateForMouseButton(2), middle};
  return m_mouseState;
}

bool PointerInputModule::ShouldStartDrag(Vec2 pressPos, Vec2 currentPos, float threshold,
                                         bool useDragThreshold) {
  if (!useDragThreshold) return true;
  const Vec2 d = pressPos - currentPos;
  // Comparing squares avoids a square root. With a threshold of 10, a move of (6, 8) gives 100 >=
  // 100 and starts the drag.
  return d.x * d.x + d.y * d.y >= threshold * threshold;
}

void PointerInputModule::ProcessMove(PointerEventData& data) {
  HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject.Get());
}

void PointerInputModule::ProcessDrag(PointerEventData& data) {
  if (!data.IsPointerMoving() || !data.pointerDrag) return;
  EventSystem* es = eventSystem();
  // Without an event system the threshold falls back to 10 pixels.
  const float threshold = es ? static_cast<float>(es->pixelDragThreshold()) : 10.0f;
  if (!data.dragging &&
      ShouldStartDrag(data.pressPosition, data.position, threshold, data.useDragThreshold)) {
    ExecuteEvents::Execute(data.pointerDrag.Get(), data, &IBeginDragHandler::OnBeginDrag);
    // Set after the call, so OnBeginDrag still sees dragging as false; later frames of the same
    // drag then skip this block.
    data.dragging = true;
  }
  if (!data.dragging) return;
  // A drag cancels the press: the pressed object gets its up now, no click.
  if (data.pointerPress() != data.pointerDrag.Get()) {
    ExecuteEvents::Execute(data.pointerPress(), data, &IPointerUpHandler::OnPointerUp);
    data.eligibleForClick = false;
    data.SetPointerPress(nullptr);
    data.rawPointerPress.Reset();
  }
  ExecuteEvents::Execute(data.pointerDrag.Get(), data, &IDragHandler::OnDrag);
}

void PointerInputModule::ClearSelection() {
  BaseEventData& base = GetBaseEventData();
  // The exits need the records' hover state, so they come before ClearPointerData.
  for (auto& entry : m_pointerData) HandlePointerExitAndEnter(*entry.second, nullptr);
  ClearPointerData();
  if (EventSystem* es = eventSystem()) es->SetSelectedGameObject(nullptr, &base);
}

void PointerInputModule::DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& data) {
  EventSystem* es = eventSystem();
  if (!es) return;
  // The handler is compared, not the object hit: pressing a child of the selected object finds
  // that object up the parents and keeps the selection. Pressing empty space gives null and clears
  // it.
  GameObject* selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOverGo);
  if (selectHandler != es->currentSelectedGameObject()) es->SetSelectedGameObject(nullptr, &data);
}

}  // namespace engine
