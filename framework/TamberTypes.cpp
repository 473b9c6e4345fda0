#include "framework/TamberTypes.h"

#include "framework/audio/TBAudioTypes.h"
#include "framework/director/DirectorTypes.h"
#include "widgets/buttons/TBAnimatorCtrl.h"
#include "widgets/dialog/DialogTypes.h"
#include "widgets/effects/TBEffectTypes.h"

namespace Tamber {

void RegisterTamberTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  // Each subsystem registers its own types; add its call here.
  RegisterDirectorTypes();
  RegisterAudioTypes();
  RegisterAnimatorCtrlTypes();
  RegisterEffectTypes();
  RegisterDialogTypes();
}

}  // namespace Tamber
