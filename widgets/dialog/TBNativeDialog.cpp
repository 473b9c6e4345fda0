#include "widgets/dialog/TBNativeDialog.h"

#include "widgets/dialog/TBDialogManager.h"

namespace Tamber {

void TBNativeDialog::onClose(bool b) {
  if (!Handle) return;
  // Cleared first, so a handle that closes the dialog again is not re-entered.
  TBDialogHandle handle = std::move(Handle);
  Handle = nullptr;
  handle(b);
}

void TBNativeDialog::Destroy() {
  if (ID != -1) TBDialogManager::SP()->DissmissDialog(ID);
}

}  // namespace Tamber
