/*
 * Flips a disabled state on click or by call, shows it through an override sprite and reports it.
 */
#include "widgets/buttons/TBButtonToggle.h"

#include "engine/core/GameObject.h"
#include "engine/events/EventData.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace Tamber {

engine::Image* TBButtonToggle::image() {
  if (!m_image) m_image = gameObject()->GetComponent<engine::Image>();
  return m_image.Get();
}

void TBButtonToggle::SetIsDisable(bool value) {
  if (value == m_isDisable) return;
  m_isDisable = value;
  UpdateState();
}

// UpdateState comes first, so onValueChange listeners run before onClick ones. SetIsDisable raises
// onValueChange alone.
void TBButtonToggle::OnPointerClick(engine::PointerEventData& data) {
  if (data.button != engine::InputButton::Left || !m_interactable) return;
  m_isDisable = !m_isDisable;
  UpdateState();
  onClick.Invoke(m_isDisable);
}

void TBButtonToggle::UpdateState() {
  // A null override brings back the image's own sprite.
  if (engine::Image* img = image()) img->SetOverrideSprite(m_isDisable ? m_disableSp : nullptr);
  onValueChange.Invoke(m_isDisable);
}

}  // namespace Tamber
