/*
 * Registers the tip and answer views with their fields and close methods under string names, then
 * offers both controllers to the launch. Field names follow each view's own spelling, so the frame
 * is "box" in one and "Box" in the other.
 */
#include "screens/tips/TipsTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/TBUIBaseView.h"
#include "lockwise/shared/LWUIConfig.h"
#include "lockwise/shared/LaunchPanels.h"
#include "screens/tips/AnswerPanel.h"
#include "screens/tips/AnswerPanelCtrl.h"
#include "screens/tips/TipPanel.h"
#include "screens/tips/TipPanelCtrl.h"
#include "widgets/buttons/TBButtonScale.h"

namespace lockwise {

void RegisterTipsTypes() {
  engine::RegisterComponent<TipPanel, Tamber::TBUIBaseView>("TipPanel")
      .Field("box", &TipPanel::box)
      .Field("tipBox", &TipPanel::tipBox)
      .Field("tipTxt", &TipPanel::tipTxt)
      .Field("getTipBtn", &TipPanel::getTipBtn)
      .Field("getAnswerBtn", &TipPanel::getAnswerBtn)
      .Field("showAnswerBtn", &TipPanel::showAnswerBtn)
      .Method("CloseView", &TipPanel::CloseView);
  // AnswerPanel declares no CloseView of its own, so this binds the inherited one; closing it does
  // not raise the advert event that TipPanel's override raises.
  engine::RegisterComponent<AnswerPanel, Tamber::TBUIBaseView>("AnswerPanel")
      .Field("Box", &AnswerPanel::Box)
      .Field("TipImg", &AnswerPanel::TipImg)
      .Field("TipText", &AnswerPanel::TipText)
      .Field("NextBtn", &AnswerPanel::NextBtn)
      .Field("PreBtn", &AnswerPanel::PreBtn)
      .Method("CloseView", &AnswerPanel::CloseView);
  LaunchPanels::Register<TipPanelCtrl>(LWUIConfig::TipPanel);
  // TipPanelCtrl raises UIShow with this same id to open the answer, so the two uses must stay
  // equal.
  LaunchPanels::Register<AnswerPanelCtrl>(LWUIConfig::AnswerPanel);
}

}  // namespace lockwise
