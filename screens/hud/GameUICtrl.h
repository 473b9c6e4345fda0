#pragma once
// Controller of the in-level HUD (UI id GameUI). While its view exists it
// follows the HUD events of the escape-game framework: which stage arrows
// show, the reasons that hide the arrow box (a bit set, shown only at 0),
// touch bans on the arrows, the hint button's light and the in-level panels
// it adopts. Its root rectangle is the drag layer of bag items.
//
// Taps: the arrows hide the box for the switch and raise "ChangeStage" -1
// or +1; the hint button asks for a rewarded video and opens the tip panel
// when it was watched; the menu button opens the settings panel.

#include <string>

#include "framework/events/TBEventEntry.h"
#include "framework/ui/TBUICtrlTemplate.h"
#include "screens/common/TipVideo.h"
#include "screens/hud/GameUI.h"

namespace lockwise {

class GameUICtrl : public Tamber::TBUICtrlTemplate<GameUI> {
 public:
  explicit GameUICtrl(Tamber::TBUIVo vo) : TBUICtrlTemplate(std::move(vo)) {}

  GameUI* view() const { return m_view.Get(); }
  // Reasons that hide the arrow box (LWHelpUtils::StageVisbleBox_*_Mask).
  int visbleTag() const { return m_VisbleTag; }

 protected:
  void created() override;
  void destoryed() override;

 private:
  void onUpdateStageBtn(const std::string& tag, const Tamber::TBEventArgs& args);
  void onUpdateTipBtn(const std::string& tag, const Tamber::TBEventArgs& args);
  void onVisbleStageBtnBox(const std::string& tag, const Tamber::TBEventArgs& args);
  void onAddChild(const std::string& tag, const Tamber::TBEventArgs& args);
  void onGameTouchBan(const std::string& tag, const Tamber::TBEventArgs& args);

  void onVisbleStageBtnBox(bool visible, int mask);
  void onClickPreStage();
  void onClickNextStage();
  void onClickTipBtn();
  void onClickMenuBtn();

  void changeStage(int step);

  int m_VisbleTag = 0;
  TipVideo m_TipVideo{*this};
};

}  // namespace lockwise
