/*
 * Runs the type registration of each framework and widget subsystem from one entry point, at most
 * once per process.
 */
#include "widgets/TamberTypes.h"

#include "framework/audio/TBAudioTypes.h"
#include "framework/director/DirectorTypes.h"
#include "framework/ui/UITypes.h"
#include "widgets/buttons/ButtonTypes.h"
#include "widgets/buttons/TBAnimatorCtrl.h"
#include "widgets/dialog/DialogTypes.h"
#include "widgets/effects/TBEffectTypes.h"
#include "widgets/input/InputTypes.h"
#include "widgets/layout/LayoutTypes.h"
#include "widgets/pageview/PageViewTypes.h"

namespace Tamber {

void RegisterTamberTypes() {
  static bool done = false;
  if (done) return;
  // Set before the calls below, so a repeated or nested call returns at once instead of
  // registering the same types again.
  done = true;
  // Each subsystem registers its own types; add its call here.
  RegisterDirectorTypes();
  RegisterAudioTypes();
  RegisterAnimatorCtrlTypes();
  RegisterEffectTypes();
  RegisterDialogTypes();
  RegisterUITypes();
  RegisterInputTypes();
  RegisterButtonTypes();
  RegisterPageViewTypes();
  RegisterLayoutTypes();
}

}  // namespace Tamber
