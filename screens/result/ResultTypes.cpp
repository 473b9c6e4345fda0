/*
 * Registers both result views with their fields and pairs each controller with its UI id.
 * ResultPanel itself is not registered here, and the base named for both views is TBUIBaseView.
 */
#include "screens/result/ResultTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/RectTransform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/ui/TBUIBaseView.h"
#include "lockwise/shared/LWUIConfig.h"
#include "lockwise/shared/LaunchPanels.h"
#include "screens/result/GameLosePanel.h"
#include "screens/result/GameLosePanelCtrl.h"
#include "screens/result/GameWinPanel.h"
#include "screens/result/GameWinPanelCtrl.h"
#include "widgets/buttons/TBButtonScale.h"

namespace lockwise {

void RegisterResultTypes() {
  // AdsBox, TagImg and audioClip are inherited from ResultPanel but listed here by hand, as they
  // are for the lose panel below. A field added to ResultPanel has to be added to both lists
  // before resources can set it.
  engine::RegisterComponent<GameWinPanel, Tamber::TBUIBaseView>("GameWinPanel")
      .Field("HomeBtn", &GameWinPanel::HomeBtn)
      .Field("NextBtn", &GameWinPanel::NextBtn)
      .Field("ResetBtn", &GameWinPanel::ResetBtn)
      .Field("AdsBox", &GameWinPanel::AdsBox)
      .Field("TagImg", &GameWinPanel::TagImg)
      .Field("audioClip", &GameWinPanel::audioClip);
  engine::RegisterComponent<GameLosePanel, Tamber::TBUIBaseView>("GameLosePanel")
      .Field("HomeBtn", &GameLosePanel::HomeBtn)
      .Field("ResetBtn", &GameLosePanel::ResetBtn)
      .Field("TipBtn", &GameLosePanel::TipBtn)
      .Field("AdsBox", &GameLosePanel::AdsBox)
      .Field("TagImg", &GameLosePanel::TagImg)
      .Field("audioClip", &GameLosePanel::audioClip);
  // The ids must be the ones the panels are opened and closed with.
  LaunchPanels::Register<GameWinPanelCtrl>(LWUIConfig::GameWinPanel);
  LaunchPanels::Register<GameLosePanelCtrl>(LWUIConfig::GameLosePanel);
}

}  // namespace lockwise
