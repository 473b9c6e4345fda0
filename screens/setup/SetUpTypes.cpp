/*
 * Makes the settings panel usable by name. The view class is registered first, with its fields and
 * its close method exposed under string names, and its controller is then offered to the launch
 * under the settings panel's UI id.
 */
#include "screens/setup/SetUpTypes.h"

#include "engine/core/RectTransform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "framework/ui/TBUIBaseView.h"
#include "lockwise/shared/LWUIConfig.h"
#include "lockwise/shared/LaunchPanels.h"
#include "screens/setup/SetUpPanel.h"
#include "screens/setup/SetUpPanelCtrl.h"
#include "widgets/buttons/TBButtonScale.h"
#include "widgets/buttons/TBButtonToggle.h"

namespace lockwise {

void RegisterSetUpTypes() {
  // The compiler checks each member pointer but not the string beside it, so a renamed member
  // needs its string considered by hand.
  engine::RegisterComponent<SetUpPanel, Tamber::TBUIBaseView>("SetUpPanel")
      .Field("Box", &SetUpPanel::Box)
      .Field("RateBtn", &SetUpPanel::RateBtn)
      .Field("SoundToggle", &SetUpPanel::SoundToggle)
      .Field("SoundSlider", &SetUpPanel::SoundSlider)
      .Field("ReplayBtn", &SetUpPanel::ReplayBtn)
      .Field("HomeBtn", &SetUpPanel::HomeBtn)
      .Field("HelpBtn", &SetUpPanel::HelpBtn)
      .Field("AnswerBtn", &SetUpPanel::AnswerBtn)
      // For the close control's click binding.
      .Method("CloseView", &SetUpPanel::CloseView);
  LaunchPanels::Register<SetUpPanelCtrl>(LWUIConfig::SetUpPanel);
}

}  // namespace lockwise
