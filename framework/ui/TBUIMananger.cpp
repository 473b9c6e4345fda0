/*
 * Turns UI events into calls on panel controllers. The constructor subscribes one handler per tag;
 * a handler reads the UI id from the event arguments, finds the controller in a
 * registration-ordered list and forwards the request, while destroy-all visits the whole list. An
 * id that is absent, not an int or not registered drops the event without an error. Hooks run by
 * controllers may raise further events or change the list, so removal and destroy-all are written
 * to survive that.
 */
#include "framework/ui/TBUIMananger.h"

#include <algorithm>
#include <any>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/Assert.h"
#include "framework/events/TBEventManager.h"
#include "framework/ui/TBUIBaseCtrl.h"
#include "framework/ui/TBUIEvent.h"

namespace Tamber {

TBUIMananger::TBUIMananger() { RegisterHandlers(); }

void TBUIMananger::RegisterHandlers() {
  TBEventManager* events = TBEventManager::SP();
  ENGINE_ASSERT(events, "TBUIMananger read before the director created the event manager");
  if (!events) return;
  using Handler = void (TBUIMananger::*)(const std::string&, const TBEventArgs&);
  const std::pair<const char*, Handler> handlers[] = {
      {TBUIEvent::UICreate, &TBUIMananger::onCreate},
      {TBUIEvent::UIShow, &TBUIMananger::onShow},
      {TBUIEvent::UIHide, &TBUIMananger::onHide},
      {TBUIEvent::UIDestory, &TBUIMananger::onDestory},
      {TBUIEvent::UIDestoryAll, &TBUIMananger::onDestoryAll},
      {TBUIEvent::UIUserData, &TBUIMananger::onUserData},
  };
  // The pointer to member is copied into the lambda because the table is local and gone when an
  // event arrives. Passing this as the owner lets the destructor drop all six handlers with one
  // RemoveAllEvent.
  for (const auto& [tag, handler] : handlers)
    events->AddEvent(
        tag, [this, fn = handler](const std::string& t, const TBEventArgs& a) { (this->*fn)(t, a); }, this);
}

TBUIMananger::~TBUIMananger() {
  while (!m_UIDics.empty()) RemoveUICtrl(m_UIDics.front().first);
  if (TBEventManager* events = TBEventManager::SP()) events->RemoveAllEvent(this);
}

void TBUIMananger::RegisterUICtrl(int uiName, std::unique_ptr<TBUIBaseCtrl> ctrl) {
  if (GetUICtrl(uiName))
    throw std::invalid_argument("TBUIMananger: UI id " + std::to_string(uiName) + " is already registered");
  m_UIDics.emplace_back(uiName, std::move(ctrl));
}

void TBUIMananger::RemoveUICtrl(int uiName) {
  auto it =
      std::find_if(m_UIDics.begin(), m_UIDics.end(), [uiName](const auto& e) { return e.first == uiName; });
  if (it == m_UIDics.end()) return;
  // Keep the controller alive while its view goes: hooks may raise events.
  std::unique_ptr<TBUIBaseCtrl> ctrl = std::move(it->second);
  // Erased before DestoryUI runs, so an event raised by a hook with this id finds no controller,
  // and a hook that changes the list cannot upset an iterator still in use.
  m_UIDics.erase(it);
  ctrl->DestoryUI();
}

TBUIBaseCtrl* TBUIMananger::GetUICtrl(int uiName) const {
  for (const auto& [id, ctrl] : m_UIDics)
    if (id == uiName) return ctrl.get();
  return nullptr;
}

TBUIBaseCtrl* TBUIMananger::CtrlOf(const TBEventArgs& args) const {
  if (args.empty()) return nullptr;
  // The pointer form of any_cast gives null instead of throwing on a type mismatch. The id must be
  // boxed as exactly int; a boxed long does not match.
  const int* id = std::any_cast<int>(&args[0]);
  return id ? GetUICtrl(*id) : nullptr;
}

void TBUIMananger::onCreate(const std::string&, const TBEventArgs& args) {
  if (TBUIBaseCtrl* ctrl = CtrlOf(args)) ctrl->CreateUI();
}

// With a view controller, a Show that fails for lack of a view still records the wish. CreateUI
// then loads the view and raises the show event again, which comes back here and succeeds.
void TBUIMananger::onShow(const std::string&, const TBEventArgs& args) {
  if (TBUIBaseCtrl* ctrl = CtrlOf(args))
    if (!ctrl->Show()) ctrl->CreateUI();
}

void TBUIMananger::onHide(const std::string&, const TBEventArgs& args) {
  if (TBUIBaseCtrl* ctrl = CtrlOf(args))
    if (ctrl->IsShow()) ctrl->Hide();
}

void TBUIMananger::onDestory(const std::string&, const TBEventArgs& args) {
  if (TBUIBaseCtrl* ctrl = CtrlOf(args)) ctrl->DestoryUI();
}

void TBUIMananger::onDestoryAll(const std::string&, const TBEventArgs&) {
  // Ids first: a hook may register or remove controllers.
  std::vector<int> ids;
  ids.reserve(m_UIDics.size());
  for (const auto& [id, ctrl] : m_UIDics) ids.push_back(id);
  // Each id is looked up afresh: with ids 1, 2 and 3, if destroying 1 unregisters 2, the walk
  // skips 2 and goes on to 3.
  for (int id : ids)
    if (TBUIBaseCtrl* ctrl = GetUICtrl(id)) ctrl->DestoryUI();
}

void TBUIMananger::onUserData(const std::string&, const TBEventArgs& args) {
  if (TBUIBaseCtrl* ctrl = CtrlOf(args)) ctrl->SetUserData(args.size() > 1 ? args[1] : std::any());
}

}  // namespace Tamber
