#pragma once
// Controller of the lose panel (UI id GameLosePanel). Home goes back to the
// level selection, reset plays the level again; each then closes the panel.
// The hint button asks for a rewarded video: once it was watched the
// rectangle advert goes and the tip panel opens, which this panel takes in
// ("LWUI_GameUI_AddChild"); when the tip panel closes ("ShowRectADS") the
// advert comes back at the same place.

#include <string>

#include "framework/events/TBEventEntry.h"
#include "screens/common/TipVideo.h"
#include "screens/result/GameLosePanel.h"
#include "screens/result/ResultPanelCtrl.h"

namespace lockwise {

class GameLosePanelCtrl : public ResultPanelCtrl<GameLosePanel> {
 public:
  explicit GameLosePanelCtrl(Tamber::TBUIVo vo) : ResultPanelCtrl(std::move(vo)) {}

 protected:
  void created() override;
  void destoryed() override;

 private:
  void onAddChild(const std::string& tag, const Tamber::TBEventArgs& args);
  void onShowRectADS(const std::string& tag, const Tamber::TBEventArgs& args);
  void onClickHome();
  void onClickReset();
  void onClickTip();

  TipVideo m_TipVideo{*this, &ResultPanelSteps::HideRectAds};
};

}  // namespace lockwise
