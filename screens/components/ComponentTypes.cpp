/*
 * Makes the scene components and the blur action known to the engine under their string names,
 * together with the fields and methods that can be reached by name. It also hands the blur's
 * start-up to the launch steps. A new component of this folder needs its entry here.
 */
#include "screens/components/ComponentTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/fsm/Fsm.h"
#include "engine/fsm/FsmTypeBuilder.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/components/BlurCtrl.h"
#include "screens/components/HideObjectScript.h"
#include "screens/components/MoreGameBox.h"
#include "screens/components/RateOpenUrlScript.h"
#include "screens/components/ShceduleTime.h"
#include "screens/components/TBSpriteRendererOffsetUV.h"
#include "screens/components/TextUnderLine.h"
#include "screens/components/VelBlur.h"
#include "screens/components/VelButtonScale.h"
#include "screens/components/VelMoveSprite.h"
#include "widgets/buttons/TBEventTriggerListener.h"

namespace lockwise {

void RegisterComponentTypes() {
  // Set before the first registration, so a repeated call returns at once and no name is
  // registered twice.
  static bool done = false;
  if (done) return;
  done = true;
  using engine::RegisterComponent;
  RegisterComponent<VelMoveSprite>("VelMoveSprite")
      .Field("FsmComponent", &VelMoveSprite::FsmComponent)
      .Field("State", &VelMoveSprite::State);
  // The press flags stay out, being state of the running button. SetInteractable is offered beside
  // its field because only the method also changes the grey look.
  RegisterComponent<VelButtonScale>("VelButtonScale")
      .Field("scale", &VelButtonScale::scale)
      .Field("BtnAudio", &VelButtonScale::BtnAudio)
      .Field("LongAudio", &VelButtonScale::LongAudio)
      .Field("m_isLongPress", &VelButtonScale::m_isLongPress)
      .Field("onClick", &VelButtonScale::onClick)
      .Field("onLongPress", &VelButtonScale::onLongPress)
      .Field("m_image", &VelButtonScale::m_image)
      .Field("m_Interactable", &VelButtonScale::m_Interactable)
      .Method("SetInteractable", &VelButtonScale::SetInteractable);
  // Nothing to set: its Start finds the text and the click listener itself.
  RegisterComponent<TextUnderLine>("TextUnderLine");
  // The fsm reference is left out because the component looks it up on its own object.
  RegisterComponent<ShceduleTime>("ShceduleTime")
      .Field("eventName", &ShceduleTime::eventName)
      .Field("delay", &ShceduleTime::delay)
      .Method("StartShcedule", &ShceduleTime::StartShcedule)
      .Method("PauseShcedule", &ShceduleTime::PauseShcedule)
      .Method("ResumeShcedule", &ShceduleTime::ResumeShcedule);
  // Only the speeds are exposed; Awake supplies the material and Advance keeps the offset.
  RegisterComponent<TBSpriteRendererOffsetUV>("TBSpriteRendererOffsetUV")
      .Field("m_SpeedX", &TBSpriteRendererOffsetUV::m_SpeedX)
      .Field("m_SpeedY", &TBSpriteRendererOffsetUV::m_SpeedY)
      .Method("SetSpeedX", &TBSpriteRendererOffsetUV::SetSpeedX)
      .Method("SetSpeedY", &TBSpriteRendererOffsetUV::SetSpeedY);
  RegisterComponent<RateOpenUrlScript>("RateOpenUrlScript").Field("m_URL", &RateOpenUrlScript::m_URL);
  RegisterComponent<MoreGameBox>("MoreGameBox").Method("ClickRate", &MoreGameBox::ClickRate);
  RegisterComponent<HideObjectScript>("HideObjectScript");

  // An action of a state machine, not a component, so it is registered against its base
  // FsmStateAction.
  engine::RegisterAction<VelBlur, engine::FsmStateAction>("VelBlur")
      .Field("targetObject", &VelBlur::targetObject)
      .Field("On", &VelBlur::On);

  // This only stores a callback; the blur material is loaded when the launch reaches that step.
  RegisterBlurLaunchStep();
}

}  // namespace lockwise
