/*
 * Drives the hint panels as a player would and hands the tests their live views. A tap on the
 * HUD's hint button starts a video that ends only when the test raises the reward event, and that
 * event lets the panel open. The views are looked up through the UI manager on every call, so a
 * test can ask again after a panel has been opened, closed or replaced.
 */
#include "screens/tips/TipsTest.h"

#include "engine/core/GameObject.h"
#include "framework/ui/TBUIEvent.h"
#include "framework/ui/TBUIMananger.h"
#include "lockwise/fsm/LWEvent.h"
#include "lockwise/progress/LWUserDataManager.h"
#include "lockwise/shared/LWUIConfig.h"
#include "screens/hud/GameUI.h"
#include "screens/tips/AnswerPanelCtrl.h"
#include "screens/tips/TipPanelCtrl.h"
#include "services/gameads/LWADSManager.h"
#include "widgets/buttons/TBButtonScale.h"

namespace tipstest {

using lockwise::LWUIConfig;

void TipsTest::SetUp() {
  HudTest::SetUp();
  Record({Tamber::TBUIEvent::UIShow, Tamber::TBUIEvent::UIHide, lockwise::LWEvent::ShowRectADS});
}

void TipsTest::VideoEnds(bool watched) {
  Raise(lockwise::LWADSManager::RewardedVideoOver_ADS, {std::any(watched)});
}

void TipsTest::OpenFromHud() {
  TapUI(hud()->TipBtn->gameObject());
  VideoEnds(true);
  // Past the frame's opening pop (0.3 s), so that taps land on its buttons.
  Frames(24);
}

void TipsTest::Tap(const engine::Ref<Tamber::TBButtonScale>& button) {
  // A failed ASSERT returns from this helper only, so the null button is not tapped but the
  // calling test goes on.
  ASSERT_NE(button.Get(), nullptr);
  TapUI(button->gameObject());
}

lockwise::TipPanel* TipsTest::tip() const {
  auto* c =
      dynamic_cast<lockwise::TipPanelCtrl*>(Tamber::TBUIMananger::SP()->GetUICtrl(LWUIConfig::TipPanel));
  // The cast also yields null when no controller is registered, so both cases end as a null view.
  return c ? c->view() : nullptr;
}

lockwise::AnswerPanelCtrl* TipsTest::answerCtrl() const {
  return dynamic_cast<lockwise::AnswerPanelCtrl*>(
      Tamber::TBUIMananger::SP()->GetUICtrl(LWUIConfig::AnswerPanel));
}

lockwise::AnswerPanel* TipsTest::answer() const {
  lockwise::AnswerPanelCtrl* c = answerCtrl();
  return c ? c->view() : nullptr;
}

bool TipsTest::Showing(const engine::GameObject* go) { return go && go->activeInHierarchy(); }

std::optional<lockwise::UserLevelData> TipsTest::Progress(const char* levelID) {
  return lockwise::LWUserDataManager::SP()->GetLevelData(levelID);
}

}  // namespace tipstest
