/*
 * Shows dialogs as modal panels and plays the platform's part in answering them. open numbers a
 * panel, and the panel's click handler sends that id to TBDialogManager as text, in the form the
 * Java plugin uses. m_panels tracks the open panels; a click and a dismissal both remove the
 * entry.
 */
#include "widgets/dialog/TBPanelDialogBackend.h"

#include <string>
#include <vector>

#include "widgets/dialog/TBDialogBackends.h"
#include "widgets/dialog/TBDialogManager.h"
#include "widgets/dialog/TBJavaDialogBackend.h"
#include "widgets/dialog/TBModalPanel.h"

namespace Tamber {

TBPanelDialogBackend::~TBPanelDialogBackend() {
  // The click handlers capture this object, so open panels must not keep them after it is gone.
  // Close drops the handler without running it, so no answer is sent.
  for (auto& [id, panel] : m_panels)
    if (TBModalPanel* p = panel.Get()) p->Close();
}

int TBPanelDialogBackend::open(const std::string& title, const std::string& msg,
                               std::vector<std::string> buttons, bool firstSubmits) {
  const int id = m_nextId++;
  TBModalPanel* panel = TBModalPanel::Create("TBDialogPanel", {title, msg, std::move(buttons)});
  panel->onButton = [this, id, firstSubmits](int index) {
    // Removed before the answer, because the answer runs the dialog's handle, which may show or
    // dismiss dialogs through this same map.
    m_panels.erase(id);
    const std::string idText = std::to_string(id);
    if (firstSubmits && index == 0)
      TBDialogManager::SP()->OnSubmit(idText);
    else
      TBDialogManager::SP()->OnCancel(idText);
    return true;
  };
  m_panels[id] = panel;
  return id;
}

int TBPanelDialogBackend::ShowDialog(const std::string& title, const std::string& msg) {
  // With false even button 0 cancels; only ShowDialogOK passes true, so there index 0 submits and
  // index 1 cancels.
  return open(title, msg, {TBDialogManager::SP()->m_CloseLabel}, false);
}

int TBPanelDialogBackend::ShowDialogOK(const std::string& title, const std::string& msg,
                                       const std::string& ok, const std::string& close) {
  return open(title, msg, {ok, close}, true);
}

int TBPanelDialogBackend::ShowDialogClose(const std::string& title, const std::string& msg,
                                          const std::string& close) {
  return open(title, msg, {close}, false);
}

void TBPanelDialogBackend::DissmissDialog(int id) {
  auto it = m_panels.find(id);
  if (it == m_panels.end()) return;
  // Close reports nothing back; the manager's own DissmissDialog passes false to the handle.
  if (TBModalPanel* panel = it->second.Get()) panel->Close();
  m_panels.erase(it);
}

TBModalPanel* TBPanelDialogBackend::Panel(int id) const {
  auto it = m_panels.find(id);
  return it == m_panels.end() ? nullptr : it->second.Get();
}

std::unique_ptr<ITBDialogBackend> CreatePanelDialogBackend() {
  return std::make_unique<TBPanelDialogBackend>();
}

std::unique_ptr<ITBDialogBackend> CreatePlatformDialogBackend() {
#if defined(__ANDROID__)
  return CreateJavaDialogBackend();
#else
  return CreatePanelDialogBackend();
#endif
}

}  // namespace Tamber
