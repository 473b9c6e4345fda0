/*
 * Ties the lose panel's buttons and events to the level, the rectangle advert and the tip panel.
 * Home and reset ask LevelManager for the change first and then for the deferred close, while the
 * hint button only passes the request to TipVideo.
 */
#include "screens/result/GameLosePanelCtrl.h"

#include "framework/events/TBEventManager.h"
#include "lockwise/fsm/LWEvent.h"
#include "lockwise/level/LevelManager.h"
#include "screens/common/ButtonSounds.h"
#include "screens/common/PanelButtons.h"
#include "screens/common/PanelEvents.h"

namespace lockwise {

void GameLosePanelCtrl::created() {
  PlayButtonSounds(*m_view->gameObject());
  ListenEvent(this, LWEvent::LWUI_GameUI_AddChild, &GameLosePanelCtrl::onAddChild);
  ListenEvent(this, LWEvent::ShowRectADS, &GameLosePanelCtrl::onShowRectADS);
  OnClick(m_view->HomeBtn, [this] { onClickHome(); });
  OnClick(m_view->ResetBtn, [this] { onClickReset(); });
  OnClick(m_view->TipBtn, [this] { onClickTip(); });
}

void GameLosePanelCtrl::destoryed() {
  // This override replaces the base step, so the base is called explicitly; without it the
  // rectangle advert would stay up after the panel is gone.
  ResultPanelCtrl::destoryed();
  // The UI manager may outlive the event manager at shutdown.
  if (Tamber::TBEventManager* events = Tamber::TBEventManager::SP()) events->RemoveAllEvent(this);
}

void GameLosePanelCtrl::onAddChild(const std::string&, const Tamber::TBEventArgs& args) {
  AdoptAnnouncedPanel(args, m_view->transform());
}

void GameLosePanelCtrl::onShowRectADS(const std::string&, const Tamber::TBEventArgs&) { showRectAds(); }

void GameLosePanelCtrl::onClickHome() {
  LevelManager::SP()->BackLevelScene();
  // The close is only scheduled here, so the panel still exists while its button's click is being
  // handled.
  delayClose();
}

void GameLosePanelCtrl::onClickReset() {
  LevelManager::SP()->ResetLevel();
  delayClose();
}

void GameLosePanelCtrl::onClickTip() { m_TipVideo.Request(m_view.Get()); }

}  // namespace lockwise
