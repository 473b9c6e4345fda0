#include "lockwise/launch/Launch.h"

#include "engine/platform/Input.h"
#include "framework/director/TBLaunchRegistry.h"
#include "framework/schedule/TBExecuteMgr.h"

namespace lockwise {

// The start-up order, of which the steps whose systems are not built yet
// are still missing:
//   1. multi-touch off
//   2. UI records, 3. panel controllers
//   4. plugin SDK; level, drag and achievement managers; blur controller;
//      execute manager; framework configuration and item atlas; the six
//      tables; saved progress; level-over callback of level selection;
//      distribution channel; music "bgm1"
void Launch::StartUp() {
  engine::Input::SetMultiTouchEnabled(false);
  _initLockwise();
}

void Launch::_initLockwise() {
  Tamber::TBExecuteMgr::SP()->Init(kExecuteTagCount);
}

void RegisterLaunchTypes() { Tamber::TBLaunchRegistry::Register<Launch>("lockwise", "Launch"); }

}  // namespace lockwise
