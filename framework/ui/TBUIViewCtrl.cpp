/*
 * Takes a panel's view through loading, showing, hiding and destruction, keeping the wish to be
 * shown (m_isLogicShow) apart from the actual state (m_isShow). Creation checks the template,
 * instantiates it and initialises the view; if a show was requested earlier, it then raises the
 * show event, so showing goes through the UI manager. Link reaches the shown state with a view
 * that already sits in a scene. The current view is held twice, untyped here and typed in the
 * derived template, and UseView sets both.
 */
#include "framework/ui/TBUIViewCtrl.h"

#include <any>

#include "engine/content/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "framework/events/TBEventManager.h"
#include "framework/ui/TBUIBaseView.h"
#include "framework/ui/TBUIContentError.h"
#include "framework/ui/TBUIEvent.h"

namespace Tamber {

namespace {
void Raise(const char* tag, std::any arg) {
  if (TBEventManager* events = TBEventManager::SP()) events->ExecuteEvent(tag, {std::move(arg)});
}
}  // namespace

TBUIViewCtrl::TBUIViewCtrl(TBUIVo vo) : m_uivo(std::move(vo)) {}

// Only the base reference is read here, because the derived part with the typed view and the
// virtual overrides is already destroyed.
TBUIViewCtrl::~TBUIViewCtrl() {
  // Controllers normally live for the whole run; one that goes away must not
  // leave its view pointing at it.
  if (TBUIBaseView* view = CurrentView()) view->CtrlDestroy();
}

void TBUIViewCtrl::UseView(TBUIBaseView* view) {
  m_baseView = view;
  SetView(view);
}

void TBUIViewCtrl::CreateUI() {
  if (!m_isLoadingRes && !IsUILoaded()) loadUI();
}

void TBUIViewCtrl::loadUI() {
  // While this flag is set, CreateUI starts no second load and Show only records the wish. Both
  // the failure path below and loadOver clear it before throwing, so a later CreateUI can try
  // again.
  m_isLoadingRes = true;
  auto found = engine::Prefabs::Template(m_uivo.Url);
  if (!found.ok()) {
    m_isLoadingRes = false;
    throw TBUIContentError("UI " + std::to_string(m_uivo.UIID) + ": no view template \"" + m_uivo.Url +
                           "\": " + found.message());
  }
  loadOver(*found.value());
}

void TBUIViewCtrl::loadOver(const engine::GameObject& viewTemplate) {
  m_isLoadingRes = false;
  // Checked on the template so a bad view never runs any hook.
  if (!FindView(viewTemplate))
    throw TBUIContentError("UI " + std::to_string(m_uivo.UIID) + ": template \"" + m_uivo.Url +
                           "\" has no view component of the controller's type on its root");
  engine::GameObject* go = engine::Instantiate(viewTemplate, nullptr);
  TBUIBaseView* view = go ? FindView(*go) : nullptr;
  if (!view) {
    if (go) engine::World::Get().Destroy(go);
    throw TBUIContentError("UI " + std::to_string(m_uivo.UIID) + ": could not instantiate \"" + m_uivo.Url +
                           "\"");
  }
  // The view is installed before Init and created(), so the created() hook can already use the
  // typed view.
  UseView(view);
  view->Init(this, m_uivo);
  created();
  if (m_isLogicShow) Raise(TBUIEvent::UIShow, m_uivo.UIID);
}

bool TBUIViewCtrl::Show() {
  m_isLogicShow = true;
  if (m_isLoadingRes || !IsUILoaded()) return false;
  m_isShow = true;
  CurrentView()->Show();
  showed();
  return true;
}

void TBUIViewCtrl::Hide() {
  m_isShow = false;
  m_isLogicShow = false;
  hided();
  if (TBUIBaseView* view = CurrentView()) view->Hide();
}

// Returns before any hook when there is no view, so a repeated call does nothing. The canvas and
// the view are told first, and destoryed() still sees the current view; the local pointer then
// outlives the cleared references so that the object can be destroyed last.
void TBUIViewCtrl::DestoryUI() {
  TBUIBaseView* view = CurrentView();
  if (!view) return;
  Raise(TBUIEvent::UIRemoveCanvas, view);
  view->CtrlDestroy();
  destoryed();
  UseView(nullptr);
  m_isShow = false;
  m_isLogicShow = false;
  m_isLoadingRes = false;
  m_userData.reset();
  engine::World::Get().Destroy(view->gameObject());
}

void TBUIViewCtrl::Link(engine::GameObject* go) {
  TBUIBaseView* c = go ? FindView(*go) : nullptr;
  if (!c) {
    engine::log::Error("UI " + std::to_string(m_uivo.UIID) + ": linked object '" +
                       (go ? go->name() : std::string("(null)")) + "' has no view of the controller's type");
    return;
  }
  // Another view is destroyed before the flags are set, because DestoryUI clears them. Linking the
  // current view again keeps it but repeats Init and created().
  if (IsUILoaded() && CurrentView() != c) DestoryUI();
  m_isLoadingRes = false;
  m_isShow = true;
  m_isLogicShow = true;
  UseView(c);
  c->Init(this, m_uivo);
  c->MarkLinked();
  created();
}

bool TBUIViewCtrl::CompareView(const TBUIBaseView* view) const {
  return view != nullptr && view == CurrentView();
}

// Raised as an event rather than calling Hide, so the manager's handler can ignore a panel that is
// not showing.
void TBUIViewCtrl::clickCloseUI() { Raise(TBUIEvent::UIHide, m_uivo.UIID); }

}  // namespace Tamber
