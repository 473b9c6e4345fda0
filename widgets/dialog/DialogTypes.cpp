/*
 * Binds the dialog manager's two answer methods to their names, once per process, so a message
 * carrying the name can reach them.
 */
#include "widgets/dialog/DialogTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "widgets/dialog/TBDialogManager.h"

namespace Tamber {

void RegisterDialogTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  engine::RegisterComponent<TBDialogManager>("TBDialogManager")
      .Method("OnSubmit", &TBDialogManager::OnSubmit)
      .Method("OnCancel", &TBDialogManager::OnCancel);
}

}  // namespace Tamber
