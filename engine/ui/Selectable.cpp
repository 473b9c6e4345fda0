/*
 * Tracks pointer, selection and interactability flags and turns them into one visual state, shown
 * as a tint on the target graphic. Event handlers change a flag and then ask for a re-evaluation,
 * which picks the state by priority and starts a transition. A transition either sets the colour
 * at once or records a fade that Update advances frame by frame. Update also polls
 * interactability, and disabling the component resets the flags and the tint.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/events/EventData.h"
#include "engine/events/EventSystem.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::SetTargetGraphic(Graphic* g) { m_targetGraphic = g; }

Graphic* Selectable::targetGraphic() const { return m_targetGraphic.Get(); }

void Selectable::SetInteractable(bool interactable) {
  if (m_interactable == interactable) return;
  m_interactable = interactable;
  // A control that can no longer be used gives up the selection if it holds it.
  if (!interactable)
    if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject())
      es->SetSelectedGameObject(nullptr);
  EvaluateAndTransitionToSelectionState();
}

bool Selectable::IsInteractable() const {
  return m_interactable && CanvasGroup::AllowsInteraction(gameObject());
}

// The order of the tests is the priority: a disabled control looks disabled even while pressed,
// and a selected one under the pointer looks selected, not highlighted.
Selectable::SelectionState Selectable::currentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (m_isPointerDown) return SelectionState::Pressed;
  if (m_hasSelection) return SelectionState::Selected;
  if (m_isPointerInside) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

bool Selectable::IsPressed() const { return isActiveAndEnabled() && IsInteractable() && m_isPointerDown; }

// Unlike currentSelectionState, this ignores selection, so it can be true while the state is
// Selected.
bool Selectable::IsHighlighted() const {
  return isActiveAndEnabled() && IsInteractable() && m_isPointerInside && !m_isPointerDown;
}

void Selectable::Select() {
  EventSystem* es = EventSystem::current();
  if (!es || es->alreadySelecting()) return;
  es->SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerDown(PointerEventData& data) {
  if (data.button != InputButton::Left) return;
  if (IsInteractable())
    if (EventSystem* es = EventSystem::current(); es && !es->alreadySelecting())
      es->SetSelectedGameObject(gameObject(), &data);
  // Recorded even when not interactable; the state stays Disabled because that test comes first.
  m_isPointerDown = true;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerUp(PointerEventData& data) {
  if (data.button != InputButton::Left) return;
  m_isPointerDown = false;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  m_isPointerInside = true;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerExit(PointerEventData&) {
  m_isPointerInside = false;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnSelect(BaseEventData&) {
  m_hasSelection = true;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnDeselect(BaseEventData&) {
  m_hasSelection = false;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::Awake() {
  if (!m_targetGraphic) m_targetGraphic = gameObject()->GetComponent<Graphic>();
}

void Selectable::OnEnable() {
  EventSystem* es = EventSystem::current();
  // Selection is read back from the event system because OnDisable cleared the flag. This and
  // m_lastInteractable are set before the instant transition, so the control appears in its proper
  // colour without a fade.
  m_hasSelection = es && es->currentSelectedGameObject() == gameObject();
  m_lastInteractable = IsInteractable();
  EvaluateAndTransitionToSelectionState(true);
}

void Selectable::OnDisable() {
  // Clears the pointer flags so that the control does not come back looking pressed or hovered
  // when enabled again.
  m_isPointerInside = m_isPointerDown = m_hasSelection = false;
  if (Graphic* g = targetGraphic(); g && m_transition == Transition::ColorTint)
    g->SetCanvasColor(Color::White());
  // Equal duration and elapsed time mean that no fade is running, which is what Update tests.
  m_tintDuration = m_tintElapsed = 0;
}

void Selectable::Update() {
  // Canvas groups can change interactability without telling us.
  const bool interactable = IsInteractable();
  if (interactable != m_lastInteractable) {
    m_lastInteractable = interactable;
    EvaluateAndTransitionToSelectionState();
  }
  if (m_tintElapsed >= m_tintDuration) return;
  m_tintElapsed += Time::unscaledDeltaTime();
  // Capping at 1 makes the last step land exactly on the target colour. With a 0.1 s fade and 0.04
  // s frames, t runs 0.4, 0.8, 1, and the next frame returns early.
  const float t = m_tintDuration > 0 ? std::min(1.0f, m_tintElapsed / m_tintDuration) : 1.0f;
  if (Graphic* g = targetGraphic()) g->SetCanvasColor(Color::Lerp(m_tintFrom, m_tintTo, t));
}

void Selectable::EvaluateAndTransitionToSelectionState(bool instant) {
  // While inactive only the flags change; OnEnable applies the look later.
  if (!isActiveAndEnabled()) return;
  DoStateTransition(currentSelectionState(), instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
  if (m_transition != Transition::ColorTint) return;
  Graphic* g = targetGraphic();
  if (!g) return;
  Color c;
  switch (state) {
    case SelectionState::Normal:
      c = m_colors.normalColor;
      break;
    case SelectionState::Highlighted:
      c = m_colors.highlightedColor;
      break;
    case SelectionState::Pressed:
      c = m_colors.pressedColor;
      break;
    case SelectionState::Selected:
      c = m_colors.selectedColor;
      break;
    case SelectionState::Disabled:
      c = m_colors.disabledColor;
      break;
  }
  const float m = m_colors.colorMultiplier;
  // The multiplier scales alpha too, and each channel is capped at 1: with a multiplier of 2, 0.78
  // becomes 1 and 0.4 becomes 0.8.
  c = {std::min(1.0f, c.r * m), std::min(1.0f, c.g * m), std::min(1.0f, c.b * m), std::min(1.0f, c.a * m)};
  if (instant || m_colors.fadeDuration <= 0) {
    g->SetCanvasColor(c);
    m_tintDuration = m_tintElapsed = 0;
    return;
  }
  // Starts from the colour on screen, not from the previous state's colour, so interrupting a fade
  // causes no jump.
  m_tintFrom = g->canvasColor();
  m_tintTo = c;
  m_tintElapsed = 0;
  m_tintDuration = m_colors.fadeDuration;
}

}  // namespace engine
