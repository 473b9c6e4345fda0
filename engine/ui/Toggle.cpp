/*
 * Flips toggles and keeps the toggles of one group exclusive. Clicks and submits go through
 * InternalToggle to Set, which stores the state, lets the group react, updates the graphic and
 * then raises the event. The group lists its registered toggles, which join and leave as they are
 * enabled, disabled or moved, and it calls back into Set to turn the others off.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/events/EventData.h"
#include "engine/ui/Graphic.h"

namespace engine {

Graphic* Toggle::graphic() const { return m_graphic.Get(); }
ToggleGroup* Toggle::group() const { return m_group.Get(); }

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
  if (m_isOn == on) return;
  // Stored before the group is asked, so AnyTogglesOn no longer counts a toggle being turned off.
  // Turning off the only lit one therefore finds none on, and without allowSwitchOff m_isOn
  // returns to true.
  m_isOn = on;
  ToggleGroup* g = m_group.Get();
  if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
    // A group without switch-off keeps one toggle on.
    if (m_isOn || (!g->AnyTogglesOn() && !g->allowSwitchOff())) {
      m_isOn = true;
      g->NotifyToggleOn(*this, notify);
    }
  }
  PlayEffect();
  if (notify) m_onValueChanged.Invoke(m_isOn);
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = m_group.Get()) old->UnregisterToggle(*this);
  m_group = group;
  // A disabled toggle only keeps the reference here; OnEnable registers it later.
  if (group && isActiveAndEnabled()) {
    group->RegisterToggle(*this);
    if (m_isOn) group->NotifyToggleOn(*this);
  }
}

void Toggle::InternalToggle() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!m_isOn);
}

void Toggle::PlayEffect() {
  if (Graphic* g = graphic()) g->SetCanvasAlpha(m_isOn ? 1.0f : 0.0f);
}

void Toggle::OnPointerClick(PointerEventData& data) {
  if (data.button != InputButton::Left) return;
  InternalToggle();
}

void Toggle::OnSubmit(BaseEventData&) { InternalToggle(); }

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* g = m_group.Get()) g->RegisterToggle(*this);
  PlayEffect();
}

// Fields set after the toggle was added (code, loaders) show from the start.
void Toggle::Start() { PlayEffect(); }

void Toggle::OnDisable() {
  if (ToggleGroup* g = m_group.Get()) g->UnregisterToggle(*this);
  Selectable::OnDisable();
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(m_toggles.begin(), m_toggles.end(), [](const Ref<Toggle>& t) {
    const Toggle* x = t.Get();
    return x && x->isOn();
  });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
  const auto toggles = m_toggles;  // turning one off may change the list
  for (const Ref<Toggle>& r : toggles) {
    Toggle* t = r.Get();
    if (!t || t == &toggle) continue;
    // The registered caller is already on, so AnyTogglesOn answers true inside these calls and the
    // others stay off.
    if (notify)
      t->SetIsOn(false);
    else
      t->SetIsOnWithoutNotify(false);
  }
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
  // Entries whose toggle is gone are dropped here, and a toggle already listed is not added twice.
  std::erase_if(m_toggles, [](const Ref<Toggle>& t) { return !t; });
  if (std::find(m_toggles.begin(), m_toggles.end(), Ref<Toggle>(&toggle)) == m_toggles.end())
    m_toggles.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
  std::erase_if(m_toggles, [&](const Ref<Toggle>& t) { return !t || t.Get() == &toggle; });
}

}  // namespace engine
