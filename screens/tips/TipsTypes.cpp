/*
 * Makes the tip and answer panels known to three separate parts of the program. The views go to
 * the engine's reflection, their table-driven texts to the layout check, and their controllers to
 * LaunchPanels under the panels' UI ids. A field or button handler added to either view needs its
 * entry here too.
 */
#include "screens/tips/TipsTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/TBUIBaseView.h"
#include "lockwise/lint/TableTextBoxes.h"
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
  // AnswerPanel declares no CloseView of its own, so this entry refers to the inherited one, while
  // the TipPanel entry above refers to that class's override.
  engine::RegisterComponent<AnswerPanel, Tamber::TBUIBaseView>("AnswerPanel")
      .Field("Box", &AnswerPanel::Box)
      .Field("TipImg", &AnswerPanel::TipImg)
      .Field("TipText", &AnswerPanel::TipText)
      .Field("NextBtn", &AnswerPanel::NextBtn)
      .Field("PreBtn", &AnswerPanel::PreBtn)
      .Method("CloseView", &AnswerPanel::CloseView);
  // The layout check lays the table texts out in the boxes that show them.
  lint::RegisterTableTextBox({"TipPanel.tipTxt", lint::TableTexts::Tips, [](const engine::GameObject& go) {
                                const TipPanel* p = go.GetComponent<TipPanel>();
                                // Returns null when the object carries no TipPanel or its text is
                                // not set. The cast gives the lambda the return type const
                                // engine::Text*.
                                return p ? static_cast<const engine::Text*>(p->tipTxt.Get()) : nullptr;
                              }});
  // Works as for the tip text, but pairs the caption box with the answer table, so each box is
  // checked against the texts it really shows.
  lint::RegisterTableTextBox(
      {"AnswerPanel.TipText", lint::TableTexts::Answers, [](const engine::GameObject& go) {
         const AnswerPanel* p = go.GetComponent<AnswerPanel>();
         return p ? static_cast<const engine::Text*>(p->TipText.Get()) : nullptr;
       }});
  LaunchPanels::Register<TipPanelCtrl>(LWUIConfig::TipPanel);
  // TipPanelCtrl raises UIShow with this same id to open the answer panel, so the two uses must
  // stay in step.
  LaunchPanels::Register<AnswerPanelCtrl>(LWUIConfig::AnswerPanel);
}

}  // namespace lockwise
