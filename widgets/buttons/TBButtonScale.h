#pragma once
// A push button that grows to `scale` while pressed (at once, no animation),
// raises onClick on a click and, with m_isLongPress, onLongPress on every
// scheduler tick while held. Only the primary button (left mouse or a touch)
// counts. A non-interactable button ignores input and draws grey.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/EventInterfaces.h"
#include "engine/reflect/PersistentEvent.h"

namespace engine {
class AudioClip;
class Image;
}  // namespace engine

namespace Tamber {

class TBButtonScale : public engine::Component,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IPointerClickHandler {
 public:
  float scale = 1.1f;
  // Carried for whoever plays button sounds; this component plays none.
  std::shared_ptr<engine::AudioClip> BtnAudio;
  std::shared_ptr<engine::AudioClip> LongAudio;
  bool m_isLongPress = false;
  engine::PersistentEvent onClick;
  engine::PersistentEvent onLongPress;
  engine::Ref<engine::Image> m_image;
  bool m_Interactable = true;

  bool interactable() const { return m_Interactable; }
  void SetInteractable(bool value);
  // Takes effect at the next activation.
  bool isLongPress() const { return m_isLongPress; }
  void SetIsLongPress(bool value) { m_isLongPress = value; }
  bool isDown() const { return m_isDown; }

  void OnPointerDown(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& data) override;
  void OnPointerClick(engine::PointerEventData& data) override;

  // The scheduler callback of a long-press button.
  void onLoop(float dlt);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool Accepts(const engine::PointerEventData& data) const;

  bool m_isDown = false;
  bool m_loopRegistered = false;
};

}  // namespace Tamber
