#pragma once
// Dialogs through the Java plugin "com.corvane.tbnative.dialog.TBDialogManager".
// Each call finds the class, calls it and lets go of it again. A failed call
// is logged and shows nothing (-1).

#include "widgets/dialog/ITBDialogBackend.h"

namespace Tamber {

class TBJavaDialogBackend final : public ITBDialogBackend {
 public:
  static constexpr const char* ClassName = "com.corvane.tbnative.dialog.TBDialogManager";

  int ShowDialog(const std::string& title, const std::string& msg) override;
  int ShowDialogOK(const std::string& title, const std::string& msg, const std::string& ok,
                   const std::string& close) override;
  int ShowDialogClose(const std::string& title, const std::string& msg, const std::string& close) override;
  void DissmissDialog(int id) override;
};

}  // namespace Tamber
