/*
 * Decides whether the player sees the level's tip or goes on to its answer, based on the IsTip and
 * IsAnswer flags in the progress. Opening the panel reads the flags and records the new one. The
 * two get buttons go through a HintVideo each, whose grant comes back later to onTipHandle or
 * onAnswerHandle with the level that was asked for. Panels are switched by raising UI events.
 */
#include "screens/tips/TipPanelCtrl.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Text.h"
#include "framework/ui/TBUIEvent.h"
#include "lockwise/fsm/LWHelpUtils.h"
#include "lockwise/level/LevelManager.h"
#include "lockwise/progress/LWUserDataManager.h"
#include "lockwise/records/TipVoCfgMgr.h"
#include "lockwise/shared/LWUIConfig.h"
#include "screens/common/ButtonSounds.h"
#include "screens/common/InLevelPanel.h"
#include "screens/common/PanelButtons.h"
#include "screens/common/PanelEvents.h"
#include "widgets/buttons/TBButtonScale.h"
#include "widgets/buttons/TBImageGray.h"

namespace lockwise {

namespace {

// Empty when the level has no record yet; the callers then treat the tip and the answer as not yet
// obtained.
std::optional<UserLevelData> LevelData(const LevelVo& level) {
  return LWUserDataManager::SP()->GetLevelData(level.ID);
}

}  // namespace

void TipPanelCtrl::created() {
  PlayButtonSounds(*m_view->gameObject());
  OnClick(m_view->getTipBtn, [this] { onClickGetTip(); });
  OnClick(m_view->getAnswerBtn, [this] { onClickGetAnswer(); });
  OnClick(m_view->showAnswerBtn, [this] { onShowAnswer(); });
}

void TipPanelCtrl::showed() {
  const LevelVo* level = LevelManager::SP()->CurLevelVo();
  // Without a level there is neither a text nor a record to work with, so the panel closes before
  // anything is drawn or stored.
  if (!level) {
    engine::log::Warn("tip panel: no current level; closing");
    m_view->CloseView();
    return;
  }
  // This is read before either flag is changed below, so the branch depends on what earlier
  // openings recorded, not on this one.
  const std::optional<UserLevelData> data = LevelData(*level);
  if (data && data->IsTip) {
    LWUserDataManager::SP()->ChangeLevelDataAnswer(level->ID);
    onShowAnswer();
  } else {
    updateTip(true, level->AnswerID);
    updateAnswer(data && data->IsAnswer);
    LWUserDataManager::SP()->ChangeLevelDataTip(level->ID);
  }
  PopOpen(m_view->box);
}

// The tip box and the get-tip button are shown in turn, never together, and the answer button
// becomes usable along with the tip. A level with no tip entry gets an empty text, which also
// clears the text of the level shown before.
void TipPanelCtrl::updateTip(bool isTip, int answerID) {
  if (isTip)
    if (engine::Text* text = m_view->tipTxt.Get()) {
      const TipVo* tip = TipVoCfgMgr::SP()->GetConfig(answerID);
      text->SetLanguage(LWHelpUtils::SystemLanguage());
      text->SetText(tip ? tip->GetLang(LWHelpUtils::SystemLanguage()) : std::string());
    }
  if (engine::GameObject* box = m_view->tipBox.Get()) box->SetActive(isTip);
  SetShown(m_view->getTipBtn, !isTip);
  banAnswerBtn(isTip);
}

// Blocking the button and greying its images are separate steps, so both are set from the same
// flag to keep the look in line with what a tap does.
void TipPanelCtrl::banAnswerBtn(bool isTip) {
  Tamber::TBButtonScale* button = m_view->getAnswerBtn.Get();
  if (!button) return;
  button->SetInteractable(isTip);
  for (Tamber::TBImageGray* gray : button->gameObject()->GetComponentsInChildren<Tamber::TBImageGray>(true))
    gray->SetIsGray(!isTip);
}

// Exactly one of the two answer buttons is meant to show: buying before the answer is owned,
// opening it afterwards.
void TipPanelCtrl::updateAnswer(bool isAnswer) {
  SetShown(m_view->getAnswerBtn, !isAnswer);
  SetShown(m_view->showAnswerBtn, isAnswer);
}

void TipPanelCtrl::onClickGetTip() {
  if (const LevelVo* level = LevelManager::SP()->CurLevelVo()) m_TipVideo.Request(m_view.Get(), level->ID);
}

void TipPanelCtrl::onClickGetAnswer() {
  const LevelVo* level = LevelManager::SP()->CurLevelVo();
  if (!level) return;
  const std::optional<UserLevelData> data = LevelData(*level);
  // The record is read again at the tap, so an answer obtained since the panel opened is shown
  // without asking for another video.
  if (data && data->IsAnswer) {
    onShowAnswer();
    return;
  }
  m_AnswerVideo.Request(m_view.Get(), level->ID);
}

void TipPanelCtrl::onShowAnswer() {
  RaiseEvent(Tamber::TBUIEvent::UIShow, LWUIConfig::AnswerPanel);
  RaiseEvent(Tamber::TBUIEvent::UIHide, m_uivo.UIID);
}

// The help is recorded first and unconditionally, because the video was watched. The view is
// redrawn only if it is still there and the current level is still the one that asked; otherwise
// the tip would appear under the wrong level.
void TipPanelCtrl::onTipHandle(const std::string& levelID, bool viewAlive) {
  LWUserDataManager::SP()->ChangeLevelDataTip(levelID);
  const LevelVo* level = LevelManager::SP()->CurLevelVo();
  if (viewAlive && level && level->ID == levelID) updateTip(true, level->AnswerID);
}

void TipPanelCtrl::onAnswerHandle(const std::string& levelID, bool viewAlive) {
  LWUserDataManager::SP()->ChangeLevelDataAnswer(levelID);
  const LevelVo* level = LevelManager::SP()->CurLevelVo();
  // The answer is already stored at this point, so leaving here loses only the automatic opening
  // of the answer panel.
  if (!viewAlive || !level || level->ID != levelID) return;
  updateAnswer(true);
  onShowAnswer();
}

}  // namespace lockwise
