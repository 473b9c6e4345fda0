#pragma once
// Base of interactive UI controls: the interactable flag (also switched off
// by canvas groups), pointer state (inside, down, selected) and the colour
// tint of a target graphic for the normal, highlighted, pressed, selected
// and disabled states, faded over colors.fadeDuration (unscaled time).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/EventInterfaces.h"
#include "engine/math/Vec.h"

namespace engine {

class Graphic;

struct ColorBlock {
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color selectedColor{0.96f, 0.96f, 0.96f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1;
  float fadeDuration = 0.1f;
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  enum class Transition { None, ColorTint };
  enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

  bool m_interactable = true;
  Transition m_transition = Transition::ColorTint;
  ColorBlock m_colors;
  Ref<Graphic> m_targetGraphic;  // default: the graphic on the same object

  bool interactable() const { return m_interactable; }
  void SetInteractable(bool interactable);
  // The flag and every canvas group above allow interaction.
  bool IsInteractable() const;
  Graphic* targetGraphic() const;
  void SetTargetGraphic(Graphic* g);
  const ColorBlock& colors() const { return m_colors; }
  void SetColors(const ColorBlock& c) { m_colors = c; }

  SelectionState currentSelectionState() const;
  bool IsPressed() const;
  bool IsHighlighted() const;
  // Makes this the event system's selected object.
  void Select();

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnPointerEnter(PointerEventData& data) override;
  void OnPointerExit(PointerEventData& data) override;
  void OnSelect(BaseEventData& data) override;
  void OnDeselect(BaseEventData& data) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // Applies the look of the current state (instantly or faded).
  void EvaluateAndTransitionToSelectionState(bool instant = false);
  virtual void DoStateTransition(SelectionState state, bool instant);

  bool m_isPointerInside = false;
  bool m_isPointerDown = false;
  bool m_hasSelection = false;

 private:
  Color m_tintFrom{1, 1, 1, 1};
  Color m_tintTo{1, 1, 1, 1};
  float m_tintElapsed = 0;
  float m_tintDuration = 0;
  bool m_lastInteractable = true;
};

}  // namespace engine
