/*
 * Turns the win panel's three buttons into level changes in LevelManager, each followed by the
 * base class's deferred close. Only the home path also writes KRInstance::curLevel, which the
 * selection book reads in its Start.
 */
#include "screens/result/GameWinPanelCtrl.h"

#include <optional>

#include "engine/log/Log.h"
#include "lockwise/level/LevelManager.h"
#include "lockwise/level/LevelToInt.h"
#include "lockwise/shared/KRInstance.h"
#include "screens/common/ButtonSounds.h"
#include "screens/common/PanelButtons.h"

namespace lockwise {

void GameWinPanelCtrl::created() {
  PlayButtonSounds(*m_view->gameObject());
  OnClick(m_view->HomeBtn, [this] { onClickHome(); });
  OnClick(m_view->NextBtn, [this] { onClickNext(); });
  OnClick(m_view->ResetBtn, [this] { onClickReset(); });
}

void GameWinPanelCtrl::onClickHome() {
  LevelManager::SP()->BackLevelScene();
  // The level is read after BackLevelScene, so this needs the current level to be still set by
  // then. Without one, or with an ID that gives no number, curLevel keeps its old value and the
  // panel closes all the same.
  if (const LevelVo* level = LevelManager::SP()->CurLevelVo()) {
    engine::log::Info("GameWinPanel: back to the level selection from level " + level->ID);
    // The level selection opens on the page of the level just won.
    if (const std::optional<int> number = LevelToInt::onLevelToInt(level->ID))
      KRInstance::SP()->curLevel = *number;
  }
  delayClose();
}

void GameWinPanelCtrl::onClickNext() {
  LevelManager::SP()->NextLevel();
  delayClose();
}

void GameWinPanelCtrl::onClickReset() {
  LevelManager::SP()->ResetLevel();
  delayClose();
}

}  // namespace lockwise
