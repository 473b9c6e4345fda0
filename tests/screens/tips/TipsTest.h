#pragma once
// Test bed of the hint panels: the HUD's bed (the game's real start-up over
// the FsmRoom demo, level "s1" current, the HUD shown, rewarded videos that
// end when the test says so), with the tip panel opened the way a player
// does it: the HUD's hint button and a watched video.

#include <optional>

#include "engine/core/Ref.h"
#include "lockwise/progress/UserLevelData.h"
#include "screens/hud/HudTest.h"

namespace engine {
class GameObject;
}

namespace Tamber {
class TBButtonScale;
}

namespace lockwise {
class AnswerPanel;
class AnswerPanelCtrl;
class TipPanel;
}  // namespace lockwise

namespace tipstest {

class TipsTest : public hudtest::HudTest {
 protected:
  void SetUp() override;

  static void VideoEnds(bool watched);
  // The HUD's hint button, then its video watched to the end and the panel open.
  void OpenFromHud();
  void Tap(const engine::Ref<Tamber::TBButtonScale>& button);

  lockwise::TipPanel* tip() const;
  lockwise::AnswerPanelCtrl* answerCtrl() const;
  lockwise::AnswerPanel* answer() const;
  static bool Showing(const engine::GameObject* go);
  static std::optional<lockwise::UserLevelData> Progress(const char* levelID = "s1");
};

}  // namespace tipstest
