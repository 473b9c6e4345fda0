/*
 * Runs a level scene's life cycle: waking shows the HUD and subscribes to game over, starting
 * wraps the stage set-up in the subclass hooks, and a game over starts a routine that clears the
 * scene a frame later. The handler and CancelClearing share m_clearing, which the routine leaves
 * set, so that a second event starts nothing.
 */
#include "lockwise/level/LevelSceneBase.h"

#include <any>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/routine/RoutineSet.h"
#include "framework/events/TBEventManager.h"
#include "framework/ui/TBUIEvent.h"
#include "lockwise/fsm/LWEvent.h"
#include "lockwise/level/LevelManager.h"
#include "lockwise/shared/LWUIConfig.h"
#include "services/gameads/LWADSManager.h"

namespace lockwise {

void LevelSceneBase::Awake() {
  if (const engine::Scene* scene = gameObject()->scene()) LevelManager::SP()->AdoptSceneLevel(scene->name());
  showGameUI();
}

void LevelSceneBase::Start() {
  beforeStages();
  LWStageRoom::Start();
  afterStages();
  LWADSManager::ShowBanner(LWADSManager::BannerAdsID);
}

void LevelSceneBase::OnDestroy() {
  if (Tamber::TBEventManager* events = Tamber::TBEventManager::SP())
    events->ExecuteEvent(Tamber::TBUIEvent::UIDestory, {std::any(LWUIConfig::GameUI)});
  LWStageRoom::OnDestroy();
}

void LevelSceneBase::showGameUI() {
  Tamber::TBEventManager* events = Tamber::TBEventManager::SP();
  if (!events) return;
  events->ExecuteEvent(Tamber::TBUIEvent::UIShow, {std::any(LWUIConfig::GameUI)});
  events->AddEvent(
      LWEvent::GameOver,
      [this](const std::string& tag, const Tamber::TBEventArgs& args) { onGameOver(tag, args); }, this);
}

void LevelSceneBase::onGameOver(const std::string&, const Tamber::TBEventArgs&) {
  if (m_clearing) return;
  m_clearing = true;
  engine::RoutineSet::Of(*this).Start(delay(), "delay");
}

void LevelSceneBase::CancelClearing() {
  if (!m_clearing) return;
  // The name must match the one given to Start in onGameOver.
  if (engine::RoutineSet* routines = engine::RoutineSet::Find(*this)) routines->Stop("delay");
  m_clearing = false;
}

engine::Routine LevelSceneBase::delay() {
  co_await engine::NextFrame{};
  if (engine::Scene* scene = engine::World::Get().activeScene()) {
    // A copy of the list, so that Destroy cannot change it during the loop.
    const std::vector<engine::GameObject*> roots = scene->GetRootGameObjects();
    // The test comes before the decrement, so three roots are visited as 2, 1, 0 and an empty list
    // not at all.
    for (size_t i = roots.size(); i-- > 0;)
      if (!roots[i]->CompareTag(kKeptTag)) engine::World::Get().Destroy(roots[i]);
  }
  afterClear();
}

}  // namespace lockwise
