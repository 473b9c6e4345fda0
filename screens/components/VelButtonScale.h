#pragma once
// The scene-sprite twin of TBButtonScale: grows to `scale` while pressed,
// plays BtnAudio and raises onClick on a click, and with m_isLongPress loops
// LongAudio and raises onLongPress every scheduler tick while held. Only the
// primary button counts; a non-interactable button ignores input and draws
// grey (through the grey switch of its renderer's own UI material). Pointer
// events come through the camera's 2D raycaster (the object needs a
// collider).

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/EventInterfaces.h"
#include "engine/reflect/PersistentEvent.h"

namespace engine {
class AudioClip;
class SpriteRenderer;
}  // namespace engine

namespace lockwise {

class VelButtonScale : public engine::Component,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler,
                       public engine::IPointerClickHandler {
 public:
  float scale = 1.1f;
  std::shared_ptr<engine::AudioClip> BtnAudio;
  std::shared_ptr<engine::AudioClip> LongAudio;
  bool m_isLongPress = false;
  engine::PersistentEvent onClick;
  engine::PersistentEvent onLongPress;
  engine::Ref<engine::SpriteRenderer> m_image;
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
  void onLoop(float dlt);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool Accepts(const engine::PointerEventData& data) const;
  void Release();
  void ShowGrey(bool grey);

  bool m_isDown = false;
  bool m_loopRegistered = false;
  bool m_longAudioPlaying = false;
};

}  // namespace lockwise
