/*
 * Registers the level scene, one plain component and five state-machine actions under string
 * names, so that loaded data can create them and fill the listed fields. The scene also gets a
 * check that runs after it was loaded.
 */
#include "screens/level/KRLevelTypes.h"

#include "engine/fsm/FsmTypeBuilder.h"
#include "screens/level/KRLevelScene.h"
#include "screens/level/VelAnimatorDynamicSpeed.h"
#include "screens/level/VelChangeBGM.h"
#include "screens/level/VelGETL13.h"
#include "screens/level/VelHideGameUI.h"
#include "screens/level/VelSETL13Ctrl.h"
#include "screens/level/VelSpriteGray.h"

namespace lockwise {

// The flag is set before the work starts, so a second call, even one made during the registration,
// returns without registering a name twice.
void RegisterKRLevelTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  engine::RegisterComponent<KRLevelScene, LWStageRoom>("KRLevelScene").info().afterLoad =
      [](void* scene, engine::LoadContext& ctx) {
        // The hook gets an untyped pointer; the cast holds because it is attached to
        // KRLevelScene's own registration.
        return static_cast<const KRLevelScene*>(scene)->CheckStages("KRLevelScene", ctx);
      };
  // A component rather than an action, hence registered without the Base that the actions below
  // need.
  engine::RegisterComponent<VelGETL13>("VelGETL13").Field("isXP", &VelGETL13::isXP);

  using engine::RegisterAction;
  using Base = engine::FsmStateAction;
  RegisterAction<VelAnimatorDynamicSpeed, Base>("VelAnimatorDynamicSpeed")
      .Field("targetObject", &VelAnimatorDynamicSpeed::targetObject)
      .Field("speed", &VelAnimatorDynamicSpeed::speed)
      .Field("Acceleration", &VelAnimatorDynamicSpeed::Acceleration);
  RegisterAction<VelChangeBGM, Base>("VelChangeBGM").Field("au_name", &VelChangeBGM::au_name);
  RegisterAction<VelHideGameUI, Base>("VelHideGameUI").Field("IsHide", &VelHideGameUI::IsHide);
  RegisterAction<VelSpriteGray, Base>("VelSpriteGray")
      .Field("targetObject", &VelSpriteGray::targetObject)
      .Field("IsGray", &VelSpriteGray::IsGray);
  RegisterAction<VelSETL13Ctrl, Base>("VelSETL13Ctrl").Field("isSet", &VelSETL13Ctrl::isSet);
}

}  // namespace lockwise
