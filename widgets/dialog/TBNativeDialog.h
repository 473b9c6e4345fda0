#pragma once
// One dialog shown through TBDialogManager. Its handle runs at most once:
// with true when the player submits, false otherwise.

#include <functional>
#include <string>

namespace Tamber {

using TBDialogHandle = std::function<void(bool submitted)>;

class TBNativeDialog {
 public:
  TBNativeDialog(std::string title, std::string msg, std::string close, TBDialogHandle handle)
      : Title(std::move(title)), Msg(std::move(msg)), Close(std::move(close)), Handle(std::move(handle)) {}

  int ID = -1;  // -1 until the platform returned one
  std::string Title;
  std::string Msg;
  std::string Close;
  std::string Ok;
  TBDialogHandle Handle;

  // Calls the handle once, then forgets it.
  void onClose(bool b);
  // Dismisses the dialog if it was shown.
  void Destroy();
};

}  // namespace Tamber
