#pragma once
// Controller of the guide panel (UI id GuidePanel). Game time stands still
// while the panel is shown: the guide itself waits on the real clock and on
// frames. Hiding or destroying the panel lets game time run again.

#include "framework/ui/TBUICtrlTemplate.h"
#include "screens/guide/GuidePanel.h"

namespace lockwise {

class GuidePanelCtrl : public Tamber::TBUICtrlTemplate<GuidePanel> {
 public:
  explicit GuidePanelCtrl(Tamber::TBUIVo vo) : TBUICtrlTemplate(std::move(vo)) {}

  GuidePanel* view() const { return m_view.Get(); }

 protected:
  void showed() override;
  void hided() override;
  void destoryed() override;
};

}  // namespace lockwise
