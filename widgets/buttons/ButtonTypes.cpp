/*
 * Describes the button components to the engine's reflection by binding text names to member
 * pointers. It has no guard against a second call; RegisterTamberTypes, which calls it, provides
 * one.
 */
#include "widgets/buttons/ButtonTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/ValueEventCodec.h"
#include "widgets/buttons/TBButtonScale.h"
#include "widgets/buttons/TBButtonToggle.h"
#include "widgets/buttons/TBEventTriggerListener.h"
#include "widgets/buttons/TBImageGray.h"
#include "widgets/buttons/TBListenerRelay.h"

namespace Tamber {

void RegisterButtonTypes() {
  // The text name and the member pointer are independent: renaming the member does not change the
  // name it is registered under, so the odd spelling has to match wherever the field is looked up
  // by name.
  engine::RegisterComponent<TBEventTriggerListener>("TBEventTriggerListener")
      .Field("RaycasetValid", &TBEventTriggerListener::RaycasetValid);
  // Writing m_Interactable as a field runs no setter. SetInteractable is registered beside it
  // because it also switches the image to or from grey.
  engine::RegisterComponent<TBButtonScale>("TBButtonScale")
      .Field("scale", &TBButtonScale::scale)
      .Field("BtnAudio", &TBButtonScale::BtnAudio)
      .Field("LongAudio", &TBButtonScale::LongAudio)
      .Field("m_isLongPress", &TBButtonScale::m_isLongPress)
      .Field("onClick", &TBButtonScale::onClick)
      .Field("onLongPress", &TBButtonScale::onLongPress)
      .Field("m_image", &TBButtonScale::m_image)
      .Field("m_Interactable", &TBButtonScale::m_Interactable)
      .Method("SetInteractable", &TBButtonScale::SetInteractable);
  // Likewise, only SetIsDisable swaps the sprite and raises onValueChange; a plain write to
  // m_isDisable does neither.
  engine::RegisterComponent<TBButtonToggle>("TBButtonToggle")
      .Field("BtnAudio", &TBButtonToggle::BtnAudio)
      .Field("m_interactable", &TBButtonToggle::m_interactable)
      .Field("m_disableSp", &TBButtonToggle::m_disableSp)
      .Field("onClick", &TBButtonToggle::onClick)
      .Field("onValueChange", &TBButtonToggle::onValueChange)
      .Field("m_isDisable", &TBButtonToggle::m_isDisable)
      .Method("SetIsDisable", &TBButtonToggle::SetIsDisable);
  engine::RegisterComponent<TBImageGray>("TBImageGray")
      .Field("m_IsGray", &TBImageGray::m_IsGray)
      .Field("m_image", &TBImageGray::m_image)
      .Method("SetIsGray", &TBImageGray::SetIsGray);
  engine::RegisterComponent<TBListenerRelay>("TBListenerRelay")
      .Field("onClick", &TBListenerRelay::onClick)
      .Field("onDown", &TBListenerRelay::onDown)
      .Field("onUp", &TBListenerRelay::onUp);
}

}  // namespace Tamber
