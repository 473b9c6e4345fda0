#pragma once
// A two-state button: a click flips isDisable, swaps the image's picture
// (m_disableSp while off, the image's own sprite while on) and raises
// onValueChange then onClick with the new isDisable. Setting isDisable from
// code raises onValueChange only, and nothing when the value is unchanged.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/EventInterfaces.h"
#include "engine/ui/ValueEvent.h"

namespace engine {
class AudioClip;
class Image;
class Sprite;
}  // namespace engine

namespace Tamber {

class TBButtonToggle : public engine::Component, public engine::IPointerClickHandler {
 public:
  // Authorable in content, subscribable from code; carries the new isDisable.
  using SButtonToggleEvent = engine::ValueEvent<bool>;

  // Carried for whoever plays button sounds; this component plays none.
  std::shared_ptr<engine::AudioClip> BtnAudio;
  bool m_interactable = true;
  std::shared_ptr<engine::Sprite> m_disableSp;
  SButtonToggleEvent onClick;
  SButtonToggleEvent onValueChange;
  bool m_isDisable = false;

  bool isDisable() const { return m_isDisable; }
  void SetIsDisable(bool value);
  bool Interactable() const { return m_interactable; }
  void SetInteractable(bool value) { m_interactable = value; }
  // The image on this object, looked up on first use (null if none).
  engine::Image* image();

  void OnPointerClick(engine::PointerEventData& data) override;

 private:
  void UpdateState();

  engine::Ref<engine::Image> m_image;
};

}  // namespace Tamber
