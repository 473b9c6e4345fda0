/*
 * Gives LWGameEnd the win panel and announces the win from recordResult, where LevelManager's
 * handler stores the current level's ID.
 */
#include "lockwise/levelend/LWGameWin.h"

#include "framework/events/TBEventManager.h"
#include "lockwise/fsm/LWEvent.h"
#include "lockwise/shared/LWUIConfig.h"

namespace lockwise {

int LWGameWin::panel() const { return LWUIConfig::GameWinPanel; }

void LWGameWin::recordResult() {
  if (Tamber::TBEventManager* events = Tamber::TBEventManager::SP()) events->ExecuteEvent(LWEvent::LevelWin);
}

}  // namespace lockwise
