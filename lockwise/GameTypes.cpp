/*
 * Puts the type registration of the widgets, the game's subsystems and the services behind one
 * call, which does its work only the first time.
 */
#include "lockwise/GameTypes.h"

#include "lockwise/fsm/LWFsmTypes.h"
#include "lockwise/launch/Launch.h"
#include "lockwise/progress/UserDataJson.h"
#include "lockwise/records/RecordTypes.h"
#include "lockwise/sound/LWSoundTypes.h"
#include "lockwise/stage/LWStageTypes.h"
#include "services/ServiceTypes.h"
#include "widgets/TamberTypes.h"

namespace lockwise {

void RegisterGameTypes() {
  static bool done = false;
  if (done) return;
  // Set before the calls below, so a nested call to this function returns at once.
  done = true;
  Tamber::RegisterTamberTypes();
  // Each subsystem registers its own types; add its call here.
  RegisterRecordTypes();
  RegisterProgressTypes();
  RegisterLaunchTypes();
  RegisterFsmBridgeTypes();
  RegisterStageTypes();
  RegisterSoundTypes();
  RegisterServiceTypes();
}

}  // namespace lockwise
