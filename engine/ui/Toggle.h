#pragma once
// An on/off switch: a click flips isOn and raises onValueChanged(isOn);
// the graphic (a checkmark) is shown only while on. Toggles in the same
// ToggleGroup turn each other off.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/events/EventInterfaces.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ValueEvent.h"

namespace engine {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  bool m_isOn = false;
  Ref<Graphic> m_graphic;
  Ref<ToggleGroup> m_group;
  ValueEvent<bool> m_onValueChanged;

  bool isOn() const { return m_isOn; }
  // Changes the state and raises onValueChanged if it differs.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  ValueEvent<bool>& onValueChanged() { return m_onValueChanged; }
  Graphic* graphic() const;
  ToggleGroup* group() const;
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(PointerEventData& data) override;
  void OnSubmit(BaseEventData& data) override;

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void InternalToggle();
  void PlayEffect();
};

class ToggleGroup : public Component {
 public:
  bool m_allowSwitchOff = false;

  bool allowSwitchOff() const { return m_allowSwitchOff; }
  void SetAllowSwitchOff(bool a) { m_allowSwitchOff = a; }
  bool AnyTogglesOn() const;
  // Turns the others off when `toggle` turned on.
  void NotifyToggleOn(Toggle& toggle, bool notify = true);
  void RegisterToggle(Toggle& toggle);
  void UnregisterToggle(Toggle& toggle);

 private:
  std::vector<Ref<Toggle>> m_toggles;
};

}  // namespace engine
