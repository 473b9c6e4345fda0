#pragma once
// Where TBDialogManager shows its dialogs: the platform's Java dialog plugin
// on Android, an in-game panel on the desktop. Each show returns the dialog's
// id, or -1 when nothing could be shown. Answers come back as
// TBDialogManager::OnSubmit / OnCancel with the id as decimal text, on the
// main thread.

#include <string>

namespace Tamber {

class ITBDialogBackend {
 public:
  virtual ~ITBDialogBackend() = default;

  virtual int ShowDialog(const std::string& title, const std::string& msg) = 0;
  virtual int ShowDialogOK(const std::string& title, const std::string& msg, const std::string& ok,
                           const std::string& close) = 0;
  virtual int ShowDialogClose(const std::string& title, const std::string& msg, const std::string& close) = 0;
  virtual void DissmissDialog(int id) = 0;
};

}  // namespace Tamber
