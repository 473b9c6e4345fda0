#pragma once
// Announces the item the bag hands over as user data (a BagItemVo): plays
// the panel's sound, shows the icon and pops the box up. Its button confirms
// the item ("BagAddItem") and hides the panel.

#include "framework/ui/TBUICtrlTemplate.h"
#include "lockwise/bag/BagItemPanel.h"

namespace lockwise {

class BagItemPanelCtrl : public Tamber::TBUICtrlTemplate<BagItemPanel> {
 public:
  static constexpr float kPopSeconds = 0.3f;

  explicit BagItemPanelCtrl(Tamber::TBUIVo vo) : TBUICtrlTemplate(std::move(vo)) {}

  BagItemPanel* view() const { return m_view.Get(); }

 protected:
  void created() override;
  void showed() override;

 private:
  void onClickBtn();
};

}  // namespace lockwise
