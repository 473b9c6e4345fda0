/*
 * Turns pointer events on a sprite into scaling, sounds and events. A press sets m_isDown, which
 * the scheduler loop reads to repeat onLongPress; release or disabling clears it and ends the
 * looping sound. Greying goes through the renderer's material, which is first made private to this
 * button.
 */
#include "screens/components/VelButtonScale.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/events/EventData.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/audio/TBAudioManager.h"
#include "widgets/buttons/TBGreySwitch.h"
#include "widgets/buttons/TBLongPressLoop.h"

namespace lockwise {

void VelButtonScale::Awake() {
  if (!m_image) {
    m_image = gameObject()->GetComponent<engine::SpriteRenderer>();
    // Only a renderer found here gets a new UI material at once; one assigned beforehand keeps its
    // own until ShowGrey has to replace it.
    if (engine::SpriteRenderer* r = m_image.Get()) r->SetMaterial(Tamber::TBGreySwitch::NewUIMaterial());
  }
  // A button authored non-interactable starts grey.
  if (!m_Interactable) ShowGrey(true);
}

void VelButtonScale::SetInteractable(bool value) {
  // Awake calls ShowGrey directly because this test would skip a button that is already
  // non-interactable.
  if (value == m_Interactable) return;
  m_Interactable = value;
  ShowGrey(!value);
}

void VelButtonScale::ShowGrey(bool grey) {
  engine::SpriteRenderer* r = m_image.Get();
  if (!r) return;
  // Never grey a material other renderers share.
  const std::shared_ptr<engine::Material>& m = r->material();
  // A missing material is created; one that is shared, or is the one registered for its shader, is
  // cloned. Later calls find the private copy and reuse it.
  if (!m || Tamber::TBGreySwitch::IsShared(*m) || m == engine::Material::Find(m->shader()))
    r->SetMaterial(r->material() ? r->material()->Clone() : Tamber::TBGreySwitch::NewUIMaterial());
  Tamber::TBGreySwitch::Apply(*r->material(), grey);
}

bool VelButtonScale::Accepts(const engine::PointerEventData& data) const {
  return m_Interactable && data.button == engine::InputButton::Left;
}

void VelButtonScale::OnPointerDown(engine::PointerEventData& data) {
  if (!Accepts(data)) return;
  transform()->SetLocalScale({scale, scale, 1});
  m_isDown = true;
  if (m_isLongPress && LongAudio) {
    if (Tamber::TBAudioManager* audio = Tamber::TBAudioManager::SP()) audio->PlaySound(LongAudio, true);
    // Remembers that this press started the loop, so Release does not stop the clip after a press
    // that never played it.
    m_longAudioPlaying = true;
  }
}

void VelButtonScale::OnPointerUp(engine::PointerEventData& data) {
  if (!Accepts(data)) return;
  transform()->SetLocalScale({1, 1, 1});
  Release();
}

void VelButtonScale::Release() {
  // Cleared before the early return, since a press without a looping sound must end as well.
  m_isDown = false;
  if (!m_longAudioPlaying) return;
  m_longAudioPlaying = false;
  if (Tamber::TBAudioManager* audio = Tamber::TBAudioManager::SP(); audio && LongAudio)
    audio->StopSound(LongAudio);
}

void VelButtonScale::OnPointerClick(engine::PointerEventData& data) {
  if (!Accepts(data)) return;
  if (BtnAudio)
    if (Tamber::TBAudioManager* audio = Tamber::TBAudioManager::SP()) audio->PlaySound(BtnAudio, false);
  onClick.Invoke();
}

void VelButtonScale::OnEnable() {
  // A button switched on again starts unpressed, whatever state it was left in.
  m_isDown = false;
  Tamber::StartLongPressLoop<&VelButtonScale::onLoop>(this, m_isLongPress, m_loopRegistered);
}

void VelButtonScale::OnDisable() {
  // A button switched off while held stops its looping sound too.
  Release();
  // Passes m_loopRegistered rather than m_isLongPress, because the mode may have been changed
  // since the button was enabled.
  Tamber::StopLongPressLoop<&VelButtonScale::onLoop>(this, m_loopRegistered);
}

void VelButtonScale::onLoop(float) {
  // The loop runs while the button is enabled, so ticks without a press are ignored here.
  if (m_isDown) onLongPress.Invoke();
}

}  // namespace lockwise
