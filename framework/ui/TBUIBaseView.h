#pragma once
// Base of panel views: a component on the root object of a panel. The owning
// controller initialises it; showing it the first time hands it to the UI
// canvas, except a view linked from a scene, which stays in (and goes with)
// its scene. Destroying its object from outside (with its scene) resets the
// controller to "not loaded".

#include "engine/core/Component.h"

namespace Tamber {

class TBUIBaseCtrl;
struct TBUIVo;

class TBUIBaseView : public engine::Component {
 public:
  void Init(TBUIBaseCtrl* ctrl, const TBUIVo& vo);
  // The view is part of a scene (TBUILink): the canvas never adopts it.
  void MarkLinked() { m_linked = true; }
  bool isLinked() const { return m_linked; }
  // Asks the UI canvas to adopt the object the first time (a root object
  // that is not linked), then activates it.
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
  bool m_linked = false;
};

}  // namespace Tamber
