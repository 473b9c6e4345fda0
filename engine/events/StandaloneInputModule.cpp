/*
 * Runs one frame of pointer and navigation input. Process first sends the update event to the
 * selected object, then handles touches or else the mouse, and last sends move, submit and cancel
 * events if navigation is on. Touch and mouse share PressStep and ReleaseStep, which communicate
 * through the pointer record: what was pressed, what may be dragged and whether a click is still
 * due. UpdateModule tracks the mouse positions that ShouldActivateModule compares to notice
 * movement.
 */
#include "engine/events/StandaloneInputModule.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/events/BaseInput.h"
#include "engine/events/EventInterfaces.h"
#include "engine/events/EventSystem.h"
#include "engine/events/ExecuteEvents.h"
#include "engine/platform/Input.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

constexpr float kDoubleClickSeconds = 0.3f;

bool NearlyZero(float v) { return std::fabs(v) < 1e-6f; }

}  // namespace

void StandaloneInputModule::UpdateModule() {
  EventSystem* es = eventSystem();
  if (es && !es->isFocused() && ShouldIgnoreEventsOnNoFocus()) return;
  m_LastMousePosition = m_MousePosition;
  m_MousePosition = input().mousePosition();
}

bool StandaloneInputModule::IsModuleSupported() const {
  return m_ForceModuleActive || input().mousePresent() || input().touchSupported();
}

bool StandaloneInputModule::ShouldActivateModule() const {
  // The base test has the last word: even m_ForceModuleActive cannot activate a module that fails
  // it.
  if (!PointerInputModule::ShouldActivateModule()) return false;
  const BaseInput& in = input();
  if (m_ForceModuleActive) return true;
  if (in.GetButtonDown(m_SubmitButton) || in.GetButtonDown(m_CancelButton)) return true;
  if (!NearlyZero(in.GetAxisRaw(m_HorizontalAxis)) || !NearlyZero(in.GetAxisRaw(m_VerticalAxis))) return true;
  const Vec2 moved = m_MousePosition - m_LastMousePosition;
  // There is no threshold: the slightest movement between the two stored positions is enough.
  if (moved.x * moved.x + moved.y * moved.y > 0) return true;
  if (in.GetMouseButtonDown(0)) return true;
  return in.touchCount() > 0;
}

void StandaloneInputModule::ActivateModule() {
  EventSystem* es = eventSystem();
  if (!es) return;
  if (!es->isFocused() && ShouldIgnoreEventsOnNoFocus()) return;
  // Making both positions equal keeps travel from before the activation from counting as movement.
  m_MousePosition = m_LastMousePosition = input().mousePosition();
  GameObject* toSelect = es->currentSelectedGameObject();
  // The first selected object only fills an empty selection; an existing one is kept.
  if (!toSelect) toSelect = es->firstSelectedGameObject();
  es->SetSelectedGameObject(toSelect, &GetBaseEventData());
}

void StandaloneInputModule::DeactivateModule() { ClearSelection(); }

void StandaloneInputModule::Process() {
  EventSystem* es = eventSystem();
  if (!es) return;
  if (!es->isFocused() && ShouldIgnoreEventsOnNoFocus()) return;
  // A used event stops the navigation that follows: a used update event suppresses move, submit
  // and cancel, and a used move event suppresses submit and cancel.
  bool used = SendUpdateEventToSelectedObject();
  // A mouse presented as finger 0 is already handled as a touch.
  const bool mouseIsFinger = Input::mouseAsTouch() && input().touchSupported();
  // ProcessTouchEvents returns true if there was at least one touch, which leaves the mouse out
  // for this frame.
  if (!ProcessTouchEvents() && input().mousePresent() && !mouseIsFinger) ProcessMouseEvent();
  if (es->sendNavigationEvents()) {
    if (!used) used |= SendMoveEventToSelectedObject();
    if (!used) SendSubmitEventToSelectedObject();
  }
}

bool StandaloneInputModule::ProcessTouchEvents() {
  const int n = input().touchCount();
  for (int i = 0; i < n; ++i) {
    const Touch& touch = input().GetTouch(i);
    bool pressed = false, released = false;
    PointerEventData* data = GetTouchPointerEventData(touch, pressed, released);
    // The press comes first because it sets pointerDrag and pressPosition, which ProcessDrag
    // reads.
    ProcessTouchPress(*data, pressed, released);
    if (!released) {
      ProcessMove(*data);
      ProcessDrag(*data);
    } else {
      // ReleaseStep has sent the closing events, so the record can go. The next touch with this
      // finger id gets a new one and counts as pressed.
      RemovePointerData(data);
    }
  }
  return n > 0;
}

void StandaloneInputModule::ProcessTouchPress(PointerEventData& data, bool pressed, bool released) {
  GameObject* over = data.pointerCurrentRaycast.gameObject.Get();
  if (pressed) PressStep(data, over, true);
  if (released) ReleaseStep(data, over, true);
}

void StandaloneInputModule::ProcessMouseEvent(int id) {
  MouseState& state = GetMousePointerEventData(id);
  MouseButtonEventData& left = state.GetButtonState(InputButton::Left);
  MouseButtonEventData& right = state.GetButtonState(InputButton::Right);
  MouseButtonEventData& middle = state.GetButtonState(InputButton::Middle);
  m_CurrentFocusedGameObject = left.buttonData->pointerCurrentRaycast.gameObject;

  ProcessMousePress(left);
  // The mouse has one hover for all its buttons, so enter and exit run once, on the left record.
  ProcessMove(*left.buttonData);
  ProcessDrag(*left.buttonData);
  ProcessMousePress(right);
  ProcessDrag(*right.buttonData);
  ProcessMousePress(middle);
  ProcessDrag(*middle.buttonData);

  PointerEventData& l = *left.buttonData;
  // The tolerance applies to the squared length, so scrolling by less than about 0.001 is ignored.
  if (!NearlyZero(l.scrollDelta.x * l.scrollDelta.x + l.scrollDelta.y * l.scrollDelta.y)) {
    GameObject* handler =
        ExecuteEvents::GetEventHandler<IScrollHandler>(l.pointerCurrentRaycast.gameObject.Get());
    ExecuteEvents::ExecuteHierarchy(handler, l, &IScrollHandler::OnScroll);
  }
}

void StandaloneInputModule::ProcessMousePress(MouseButtonEventData& button) {
  PointerEventData& data = *button.buttonData;
  GameObject* over = data.pointerCurrentRaycast.gameObject.Get();
  // A button pressed and released within one frame runs both steps, press first.
  if (button.PressedThisFrame()) PressStep(data, over, false);
  if (button.ReleasedThisFrame()) ReleaseStep(data, over, false);
}

void StandaloneInputModule::PressStep(PointerEventData& data, GameObject* over, bool isTouch) {
  data.eligibleForClick = true;
  data.delta = {};
  data.dragging = false;
  data.useDragThreshold = true;
  // The drag threshold is measured from this point.
  data.pressPosition = data.position;
  data.pointerPressRaycast = data.pointerCurrentRaycast;
  DeselectIfSelectionChanged(over, data);
  // A touch gets its enter event here, ahead of the down event; the mouse gets it from
  // ProcessMove.
  if (isTouch && data.pointerEnter.Get() != over) {
    HandlePointerExitAndEnter(data, over);
    data.pointerEnter = over;
  }

  GameObject* pressed = ExecuteEvents::ExecuteHierarchy(over, data, &IPointerDownHandler::OnPointerDown);
  // If nothing takes the down event, the nearest click handler is recorded as pressed, so that
  // ReleaseStep has something to match the click against.
  if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);

  const float now = static_cast<float>(Time::unscaledTime());
  if (pressed && pressed == data.lastPress()) {
    // Time runs from press to press. Presses on one object at 1.0, 1.2 and 1.4 seconds count 1, 2
    // and 3, since clickTime moves along each time; another at 1.8 comes 0.4 later and starts
    // again at 1.
    data.clickCount = now - data.clickTime < kDoubleClickSeconds ? data.clickCount + 1 : 1;
  } else {
    data.clickCount = 1;
  }
  data.SetPointerPress(pressed);
  data.rawPointerPress = over;
  data.clickTime = now;

  // This is only a candidate: the drag begins in ProcessDrag. As useDragThreshold was set earlier,
  // a change made to it by the handler called below holds for this press.
  data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
  if (data.pointerDrag)
    ExecuteEvents::Execute(data.pointerDrag.Get(), data,
                           &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void StandaloneInputModule::ReleaseStep(PointerEventData& data, GameObject* over, bool isTouch) {
  // If a drag has cancelled the press, pointerPress is already null, and Execute sends no second
  // up event.
  ExecuteEvents::Execute(data.pointerPress(), data, &IPointerUpHandler::OnPointerUp);
  GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
  // A click needs the release to be over the handler that was pressed: pressing A and letting go
  // over B gives none. Otherwise, a drag under way is offered as a drop to the object under the
  // pointer or its parents.
  if (data.pointerPress() && data.pointerPress() == clickHandler && data.eligibleForClick) {
    ExecuteEvents::Execute(data.pointerPress(), data, &IPointerClickHandler::OnPointerClick);
  } else if (data.pointerDrag && data.dragging) {
    ExecuteEvents::ExecuteHierarchy(over, data, &IDropHandler::OnDrop);
  }
  data.eligibleForClick = false;
  data.SetPointerPress(nullptr);
  data.rawPointerPress.Reset();
  // The end of the drag follows the drop, so the drop handler still finds pointerDrag and dragging
  // set.
  if (data.pointerDrag && data.dragging)
    ExecuteEvents::Execute(data.pointerDrag.Get(), data, &IEndDragHandler::OnEndDrag);
  data.dragging = false;
  data.pointerDrag.Reset();

  if (isTouch) {
    // A lifted finger hovers over nothing, so its exit is sent now rather than by a later
    // ProcessMove.
    ExecuteEvents::ExecuteHierarchy(data.pointerEnter.Get(), data, &IPointerExitHandler::OnPointerExit);
    data.pointerEnter.Reset();
  } else if (over != data.pointerEnter.Get()) {
    // The null call leaves the old object before the second call enters the new one.
    HandlePointerExitAndEnter(data, nullptr);
    HandlePointerExitAndEnter(data, over);
  }
}

Vec2 StandaloneInputModule::GetRawMoveVector() const {
  const BaseInput& in = input();
  Vec2 move{in.GetAxisRaw(m_HorizontalAxis), in.GetAxisRaw(m_VerticalAxis)};
  // In the frame of a button press, a partial axis value becomes a full step: 0.2 turns into 1 and
  // -0.2 into -1, while 0 stays 0.
  if (in.GetButtonDown(m_HorizontalAxis)) {
    if (move.x < 0) move.x = -1;
    if (move.x > 0) move.x = 1;
  }
  if (in.GetButtonDown(m_VerticalAxis)) {
    if (move.y < 0) move.y = -1;
    if (move.y > 0) move.y = 1;
  }
  return move;
}

bool StandaloneInputModule::SendUpdateEventToSelectedObject() {
  EventSystem* es = eventSystem();
  GameObject* selected = es ? es->currentSelectedGameObject() : nullptr;
  if (!selected) return false;
  BaseEventData& data = GetBaseEventData();
  ExecuteEvents::Execute(selected, data, &IUpdateSelectedHandler::OnUpdateSelected);
  return data.used();
}

bool StandaloneInputModule::SendMoveEventToSelectedObject() {
  const float now = static_cast<float>(Time::unscaledTime());
  const Vec2 movement = GetRawMoveVector();
  if (NearlyZero(movement.x) && NearlyZero(movement.y)) {
    // Letting go ends the series, so the next move counts as the first again.
    m_ConsecutiveMoveCount = 0;
    return false;
  }
  // A positive dot product means less than 90 degrees from the last move: (1, 0) after (0.7, 0.7)
  // gives 0.7 and is similar, while (0, 1) after (1, 0) gives 0 and is not.
  const bool similar = Vec2::Dot(movement, m_LastMoveVector) > 0;
  const BaseInput& in = input();
  if (!in.GetButtonDown(m_HorizontalAxis) && !in.GetButtonDown(m_VerticalAxis)) {
    const float wait =
        similar && m_ConsecutiveMoveCount == 1 ? m_RepeatDelay : 1.0f / m_InputActionsPerSecond;
    if (now <= m_PrevActionTime + wait) return false;
  }
  AxisEventData& axis = GetAxisEventData(movement.x, movement.y, 0.6f);
  if (axis.moveDir == MoveDirection::None) {
    m_ConsecutiveMoveCount = 0;
    return false;
  }
  EventSystem* es = eventSystem();
  ExecuteEvents::Execute(es ? es->currentSelectedGameObject() : nullptr, axis, &IMoveHandler::OnMove);
  // A turn restarts the count at 1, so the new direction gets the longer first wait too.
  if (!similar) m_ConsecutiveMoveCount = 0;
  ++m_ConsecutiveMoveCount;
  // Time and direction are stored even if no object took the move, so the repeat rate holds
  // without a selection.
  m_PrevActionTime = now;
  m_LastMoveVector = movement;
  return axis.used();
}

bool StandaloneInputModule::SendSubmitEventToSelectedObject() {
  EventSystem* es = eventSystem();
  GameObject* selected = es ? es->currentSelectedGameObject() : nullptr;
  if (!selected) return false;
  // Both events share this data, and cancel is sent even if submit has used it; the result tells
  // whether it ended up used.
  BaseEventData& data = GetBaseEventData();
  if (input().GetButtonDown(m_SubmitButton))
    ExecuteEvents::Execute(selected, data, &ISubmitHandler::OnSubmit);
  if (input().GetButtonDown(m_CancelButton))
    ExecuteEvents::Execute(selected, data, &ICancelHandler::OnCancel);
  return data.used();
}

}  // namespace engine
