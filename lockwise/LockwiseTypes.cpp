/*
 * Gathers type registration into one call that runs the subsystems' own functions in a fixed
 * order. It keeps no state, so a second call would run them all again. A new subsystem needs its
 * header included here as well as its call, since nothing is discovered automatically.
 */
#include "lockwise/LockwiseTypes.h"

#include "lockwise/bag/LWBagTypes.h"
#include "lockwise/drag/LWDragTypes.h"
#include "lockwise/fsm/LWFsmTypes.h"
#include "lockwise/launch/Launch.h"
#include "lockwise/launch/LaunchScene.h"
#include "lockwise/level/LevelTypes.h"
#include "lockwise/levelend/LevelEndTypes.h"
#include "lockwise/progress/UserDataJson.h"
#include "lockwise/records/RecordTypes.h"
#include "lockwise/sound/LWSoundTypes.h"
#include "lockwise/stage/LWStageTypes.h"
#include "lockwise/text/UiText.h"
#include "services/ServiceTypes.h"

namespace lockwise {

void RegisterLockwiseTypes() {
  // Each subsystem registers its own types; add its call here.
  RegisterRecordTypes();
  RegisterProgressTypes();
  RegisterLaunchTypes();
  RegisterLaunchSceneType();
  RegisterFsmBridgeTypes();
  RegisterStageTypes();
  RegisterLevelTypes();
  RegisterLevelEndTypes();
  RegisterSoundTypes();
  RegisterDragTypes();
  RegisterBagTypes();
  RegisterTextTypes();
  RegisterServiceTypes();
}

}  // namespace lockwise
