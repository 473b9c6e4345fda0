#pragma once
// Alert dialogs of the platform, with the player's answer delivered to a
// callback. The dialogs still open are kept by id until their answer arrives.
//
//   TBDialogManager::SP()->ShowDialogClose("", "No Permission!", "close", nullptr);
//
// Main thread. The Java plugin answers by a message to the scene object
// named "TBDialogManager" (methods OnSubmit and OnCancel, id as text).

#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "widgets/dialog/TBNativeDialog.h"

namespace Tamber {

class ITBDialogBackend;

class TBDialogManager final : public engine::Component {
 public:
  static constexpr const char* kObjectName = "TBDialogManager";

  // Creates the persistent object and component on first use (again after
  // it was destroyed).
  static TBDialogManager* SP();

  // Replaces the backend of the platform (tests; null restores the default).
  static void SetBackend(std::unique_ptr<ITBDialogBackend> backend);
  static ITBDialogBackend& Backend();

  // Each returns the dialog it showed; its ID stays -1 when nothing was shown.
  std::shared_ptr<TBNativeDialog> ShowDialog(const std::string& title, const std::string& msg,
                                             TBDialogHandle handle);
  std::shared_ptr<TBNativeDialog> ShowDialogOK(const std::string& title, const std::string& msg,
                                               const std::string& ok, const std::string& close,
                                               TBDialogHandle handle);
  std::shared_ptr<TBNativeDialog> ShowDialogClose(const std::string& title, const std::string& msg,
                                                  const std::string& close, TBDialogHandle handle);
  // Asks the platform to dismiss; an open dialog's handle gets false.
  void DissmissDialog(int id);

  // The platform's answers; an id that is not open logs "undefined id:<text>".
  void OnSubmit(std::string idStr);
  void OnCancel(std::string idStr);

  size_t openCount() const { return _delegates.size(); }
  bool IsOpen(int id) const { return _delegates.count(id) != 0; }

  // Labels in the device language, for callers that want stock texts.
  std::string m_TitleLabel;
  std::string m_OkLabel;
  std::string m_CloseLabel;

 protected:
  void Awake() override;

 private:
  std::shared_ptr<TBNativeDialog> remember(std::shared_ptr<TBNativeDialog> dialog, int id);
  void answer(const std::string& idStr, bool submitted);

  std::map<int, std::shared_ptr<TBNativeDialog>> _delegates;
};

}  // namespace Tamber
