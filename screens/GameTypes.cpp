/*
 * Calls the registration functions of the shared layers and then those of the screens, at most
 * once per run; further calls return at once.
 */
#include "screens/GameTypes.h"

#include "lockwise/LockwiseTypes.h"
#include "screens/album/AlbumTypes.h"
#include "screens/components/ComponentTypes.h"
#include "screens/guide/GuideTypes.h"
#include "screens/hud/HudTypes.h"
#include "screens/level/KRLevelTypes.h"
#include "screens/result/ResultTypes.h"
#include "screens/setup/SetUpTypes.h"
#include "screens/stage/StageSceneTypes.h"
#include "screens/tips/TipsTypes.h"
#include "screens/welcome/WelcomeTypes.h"
#include "widgets/TamberTypes.h"

namespace lockwise {

void RegisterGameTypes() {
  static bool done = false;
  if (done) return;
  // Set before the calls below, so even a call that came back here from one of them would return
  // without registering a type twice.
  done = true;
  Tamber::RegisterTamberTypes();
  RegisterLockwiseTypes();
  // The screens register their types and panel controllers here.
  RegisterAlbumTypes();
  RegisterComponentTypes();
  RegisterHudTypes();
  RegisterKRLevelTypes();
  RegisterResultTypes();
  RegisterSetUpTypes();
  RegisterTipsTypes();
  RegisterGuideTypes();
  RegisterWelcomeTypes();
  RegisterStageSceneTypes();
}

}  // namespace lockwise
