#pragma once
// Routes the UI events of the event manager to the panel controllers
// registered under their UI ids. Panels are never opened by direct calls:
// code raises "TBUIShow", "TBUIHide", "TBUIDestory"... with the UI id.
//
// The first read of SP() registers the handlers, so it must come after the
// director has created the event manager.

#include <memory>
#include <utility>
#include <vector>

#include "framework/events/TBEventEntry.h"
#include "framework/utils/TBSingleton.h"

namespace Tamber {

class TBUIBaseCtrl;

class TBUIMananger : public TBSingleton<TBUIMananger> {
 public:
  // Adds the controller under the id. An id already registered throws
  // std::invalid_argument and the new controller is dropped.
  void RegisterUICtrl(int uiName, std::unique_ptr<TBUIBaseCtrl> ctrl);
  // Destroys the controller's view and forgets the controller.
  void RemoveUICtrl(int uiName);
  TBUIBaseCtrl* GetUICtrl(int uiName) const;

 private:
  friend class TBSingleton<TBUIMananger>;
  TBUIMananger();
  // Destroys the controllers' views and leaves the event manager.
  ~TBUIMananger();

  void RegisterHandlers();
  TBUIBaseCtrl* CtrlOf(const TBEventArgs& args) const;

  void onCreate(const std::string& tag, const TBEventArgs& args);
  void onShow(const std::string& tag, const TBEventArgs& args);
  void onHide(const std::string& tag, const TBEventArgs& args);
  void onDestory(const std::string& tag, const TBEventArgs& args);
  void onDestoryAll(const std::string& tag, const TBEventArgs& args);
  void onUserData(const std::string& tag, const TBEventArgs& args);

  // In registration order, which is the order "UIDestoryAll" walks.
  std::vector<std::pair<int, std::unique_ptr<TBUIBaseCtrl>>> m_UIDics;
};

}  // namespace Tamber
