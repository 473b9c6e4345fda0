/*
 * Makes the HUD's view and level text known to the engine's reflection, then pairs the controller
 * with its UI id. The strings are the names under which the fields are registered, so renaming a
 * member leaves them valid, while changing a string breaks resources that use it.
 */
#include "screens/hud/HudTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/ui/TBUIBaseView.h"
#include "lockwise/shared/LWUIConfig.h"
#include "lockwise/shared/LaunchPanels.h"
#include "screens/hud/GameUI.h"
#include "screens/hud/GameUICtrl.h"
#include "screens/hud/GameUILevelTxt.h"
#include "widgets/buttons/TBButtonScale.h"

namespace lockwise {

void RegisterHudTypes() {
  engine::RegisterComponent<GameUI, Tamber::TBUIBaseView>("GameUI")
      .Field("TipBtn", &GameUI::TipBtn)
      .Field("MenuBtn", &GameUI::MenuBtn)
      .Field("StageBtnBox", &GameUI::StageBtnBox)
      .Field("PreStageBtn", &GameUI::PreStageBtn)
      .Field("NextStageBtn", &GameUI::NextStageBtn)
      .Field("TipLight", &GameUI::TipLight);
  engine::RegisterComponent<GameUILevelTxt>("GameUILevelTxt")
      .Field("m_LevelText", &GameUILevelTxt::m_LevelText);
  LaunchPanels::Register<GameUICtrl>(LWUIConfig::GameUI);
}

}  // namespace lockwise
