#pragma once
// Dialogs as in-game modal panels, for platforms without a dialog plugin.
// The first button of "OK" dialogs submits; every other button cancels.
// Answers go to TBDialogManager as the plugin's would, on the main thread.

#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "widgets/dialog/ITBDialogBackend.h"

namespace Tamber {

class TBModalPanel;

class TBPanelDialogBackend final : public ITBDialogBackend {
 public:
  ~TBPanelDialogBackend() override;

  int ShowDialog(const std::string& title, const std::string& msg) override;
  int ShowDialogOK(const std::string& title, const std::string& msg, const std::string& ok,
                   const std::string& close) override;
  int ShowDialogClose(const std::string& title, const std::string& msg, const std::string& close) override;
  void DissmissDialog(int id) override;

  // The panel of an open dialog, or null.
  TBModalPanel* Panel(int id) const;

 private:
  int open(const std::string& title, const std::string& msg, std::vector<std::string> buttons,
           bool firstSubmits);

  int m_nextId = 1;
  std::map<int, engine::Ref<TBModalPanel>> m_panels;
};

}  // namespace Tamber
