/*
 * Carries a dialog from a Show call to its answer. The backend shows it and returns an id,
 * remember files the dialog under that id, and answer or DissmissDialog takes it out again and
 * runs its handle. The manager component and the backend are held in file-level variables, and
 * both are created on first use. An answer must arrive after the Show call has stored the dialog,
 * since an id missing from _delegates is only logged.
 */
#include "widgets/dialog/TBDialogManager.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "widgets/dialog/ITBDialogBackend.h"
#include "widgets/dialog/TBDialogBackends.h"

namespace Tamber {

namespace {
engine::Ref<TBDialogManager> s_instance;
std::unique_ptr<ITBDialogBackend> s_backend;
}  // namespace

TBDialogManager* TBDialogManager::SP() {
  if (TBDialogManager* live = s_instance.Get()) return live;
  engine::GameObject* go = engine::GameObject::Create(kObjectName);
  // Open dialogs live in this component and the Java plugin finds its object by name, so both must
  // survive a scene change.
  engine::World::Get().DontDestroyOnLoad(go);
  TBDialogManager* created = go->AddComponent<TBDialogManager>();
  s_instance = created;
  return created;
}

void TBDialogManager::SetBackend(std::unique_ptr<ITBDialogBackend> backend) {
  s_backend = std::move(backend);
}

ITBDialogBackend& TBDialogManager::Backend() {
  if (!s_backend) s_backend = CreatePlatformDialogBackend();
  return *s_backend;
}

void TBDialogManager::Awake() {
  // An exact match on one language code; every other value gets the English labels.
  if (engine::Application::SystemLanguage() == "zh-cn") {
    m_TitleLabel = "提示";
    m_OkLabel = "确定";
    m_CloseLabel = "关闭";
  } else {
    m_TitleLabel = "Tips";
    m_OkLabel = "OK";
    m_CloseLabel = "Close";
  }
}

std::shared_ptr<TBNativeDialog> TBDialogManager::remember(std::shared_ptr<TBNativeDialog> dialog, int id) {
  dialog->ID = id;
  // Nothing is stored for -1, so no answer can find this dialog and its handle is not called from
  // here.
  if (id == -1) {
    engine::log::Warn("TBDialogManager: the dialog could not be shown");
    return dialog;
  }
  _delegates[id] = dialog;
  return dialog;
}

std::shared_ptr<TBNativeDialog> TBDialogManager::ShowDialog(const std::string& title, const std::string& msg,
                                                            TBDialogHandle handle) {
  auto dialog = std::make_shared<TBNativeDialog>(title, msg, "", std::move(handle));
  return remember(std::move(dialog), Backend().ShowDialog(title, msg));
}

std::shared_ptr<TBNativeDialog> TBDialogManager::ShowDialogOK(const std::string& title,
                                                              const std::string& msg, const std::string& ok,
                                                              const std::string& close,
                                                              TBDialogHandle handle) {
  auto dialog = std::make_shared<TBNativeDialog>(title, msg, close, std::move(handle));
  dialog->Ok = ok;
  return remember(std::move(dialog), Backend().ShowDialogOK(title, msg, ok, close));
}

std::shared_ptr<TBNativeDialog> TBDialogManager::ShowDialogClose(const std::string& title,
                                                                 const std::string& msg,
                                                                 const std::string& close,
                                                                 TBDialogHandle handle) {
  auto dialog = std::make_shared<TBNativeDialog>(title, msg, close, std::move(handle));
  return remember(std::move(dialog), Backend().ShowDialogClose(title, msg, close));
}

void TBDialogManager::DissmissDialog(int id) {
  Backend().DissmissDialog(id);
  auto it = _delegates.find(id);
  if (it == _delegates.end()) return;
  // The local pointer keeps the dialog alive after the erase. A handle that dismisses the same id
  // again finds no entry and returns above.
  std::shared_ptr<TBNativeDialog> dialog = std::move(it->second);
  _delegates.erase(it);
  dialog->onClose(false);
}

void TBDialogManager::OnSubmit(std::string idStr) { answer(idStr, true); }

void TBDialogManager::OnCancel(std::string idStr) { answer(idStr, false); }

void TBDialogManager::answer(const std::string& idStr, bool submitted) {
  int id = 0;
  auto [end, ec] = std::from_chars(idStr.data(), idStr.data() + idStr.size(), id);
  // The whole text must be a number: "12" is looked up as 12, while "12a" leaves end short of the
  // text's end, and an empty or overflowing text sets ec. Such texts are treated like an id that
  // is not open.
  auto it =
      (ec == std::errc() && end == idStr.data() + idStr.size()) ? _delegates.find(id) : _delegates.end();
  if (it == _delegates.end()) {
    engine::log::Warn("undefined id:" + idStr);
    return;
  }
  // Removed before the handle runs, so the handle may show another dialog.
  std::shared_ptr<TBNativeDialog> dialog = std::move(it->second);
  _delegates.erase(it);
  dialog->onClose(submitted);
}

}  // namespace Tamber
