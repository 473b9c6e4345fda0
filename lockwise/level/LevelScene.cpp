/*
 * Fills in two of the steps LevelSceneBase leaves open: the tutorial panel after the stage set-up
 * and the advert after the clearing. The progress flag decides whether the panel is shown.
 */
#include "lockwise/level/LevelScene.h"

#include <any>

#include "framework/events/TBEventManager.h"
#include "framework/ui/TBUIEvent.h"
#include "lockwise/progress/LWUserDataManager.h"
#include "lockwise/shared/LWUIConfig.h"
#include "services/gameads/LWADSManager.h"

namespace lockwise {

void LevelScene::afterStages() {
  LWUserDataManager* progress = LWUserDataManager::SP();
  if (progress->IsGuide()) return;
  if (Tamber::TBEventManager* events = Tamber::TBEventManager::SP())
    events->ExecuteEvent(Tamber::TBUIEvent::UIShow, {std::any(LWUIConfig::GuidePanel)});
  // Makes the check above return early in later level scenes.
  progress->SetIsGuide(true);
}

void LevelScene::afterClear() { LWADSManager::ShowInterstitial(); }

}  // namespace lockwise
