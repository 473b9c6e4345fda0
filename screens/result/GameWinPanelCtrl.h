#pragma once
// Controller of the win panel (UI id GameWinPanel). Home goes back to the
// level selection and remembers the level won for its page, next goes on to
// the next level (or, after the last one, to the level-over action), reset
// plays the level again; each then closes the panel.

#include "screens/result/GameWinPanel.h"
#include "screens/result/ResultPanelCtrl.h"

namespace lockwise {

class GameWinPanelCtrl : public ResultPanelCtrl<GameWinPanel> {
 public:
  explicit GameWinPanelCtrl(Tamber::TBUIVo vo) : ResultPanelCtrl(std::move(vo)) {}

 protected:
  void created() override;

 private:
  void onClickHome();
  void onClickNext();
  void onClickReset();
};

}  // namespace lockwise
