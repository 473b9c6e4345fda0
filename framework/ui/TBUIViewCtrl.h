#pragma once
// The view-handling part of every template controller, kept out of the
// template so that each panel controller does not instantiate it again.
// TBUICtrlTemplate<TUIView> supplies the typed view; panels derive from that.

#include <string>

#include "engine/core/Ref.h"
#include "framework/ui/TBUIBaseCtrl.h"
#include "framework/ui/TBUIBaseView.h"
#include "framework/ui/TBUIVo.h"

namespace engine {
class GameObject;
}

namespace Tamber {

class TBUIViewCtrl : public TBUIBaseCtrl {
 public:
  ~TBUIViewCtrl() override;

  void CreateUI() override;
  void DestoryUI() override;
  bool Show() override;
  void Hide() override;
  void Link(engine::GameObject* go) override;
  bool CompareView(const TBUIBaseView* view) const override;

  bool IsUILoaded() const { return CurrentView() != nullptr; }
  const TBUIVo& uivo() const { return m_uivo; }

 protected:
  explicit TBUIViewCtrl(TBUIVo vo);

  // Hooks for derived panels.
  virtual void clickCloseUI();
  virtual void created() {}
  virtual void destoryed() {}
  virtual void showed() {}
  virtual void hided() {}
  // Loads the template named by the record's Url and hands it to loadOver.
  // A missing template, or one without the view component, throws
  // TBUIContentError and leaves the controller unloaded.
  virtual void loadUI();
  // Instantiates the template (at the scene root) and takes its view.
  void loadOver(const engine::GameObject& viewTemplate);

  // Supplied by the template: the view component of the controller's type,
  // and the typed copy of the current view.
  virtual TBUIBaseView* FindView(const engine::GameObject& go) const = 0;
  virtual void SetView(TBUIBaseView* view) = 0;

  TBUIBaseView* CurrentView() const { return m_baseView.Get(); }

  TBUIVo m_uivo;

 private:
  void UseView(TBUIBaseView* view);

  engine::Ref<TBUIBaseView> m_baseView;
};

}  // namespace Tamber
