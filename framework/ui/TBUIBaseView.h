#pragma once
// Base of panel views: a component on the root object of a panel. The owning
// controller initialises it; showing it the first time hands it to the UI
// canvas. Destroying its object from outside (with its scene) resets the
// controller to "not loaded".

#include "engine/core/Component.h"

namespace Tamber {

class TBUIBaseCtrl;
struct TBUIVo;

class TBUIBaseView : public engine::Component {
 public:
  void Init(TBUIBaseCtrl* ctrl, const TBUIVo& vo);
  // Re-activates the object if it already has a parent, else asks the UI
  // canvas to adopt it.
  virtual void Show();
  virtual void Hide();
  // For close buttons: asks the UI manager to hide this panel.
  virtual void CloseView();
  // The controller lets go of this view.
  void CtrlDestroy() { m_ctrl = nullptr; }

  int Oder() const { return m_Oder; }
  int uiID() const { return m_uiID; }
  TBUIBaseCtrl* ctrl() const { return m_ctrl; }

 protected:
  // Views that override this call it first.
  void OnDestroy() override;

  int m_uiID = 0;
  // Controllers are not scene objects; one clears this before it goes away.
  TBUIBaseCtrl* m_ctrl = nullptr;

 private:
  int m_Oder = 0;
};

}  // namespace Tamber
