#include "screens/album/VelAchDelayDisplay.h"

#include <any>
#include <string>

#include "framework/events/TBEventManager.h"
#include "lockwise/fsm/LWEvent.h"
#include "lockwise/records/AchievementVoCfgMgr.h"

namespace lockwise {

void VelAchDelayDisplay::OnEnter() {
  if (Tamber::TBEventManager* events = Tamber::TBEventManager::SP()) {
    const int id = AchievementID.Value();
    events->ExecuteEvent(LWEvent::Achievement, {std::any(id)});
    if (isNow.Value()) events->ExecuteEvent(LWEvent::PDAchievement, {std::any(id)});
  }
  Finish();
}

engine::Status VelAchDelayDisplay::Validate() const {
  if (AchievementID.UsesVariable()) return engine::Status::Ok();
  if (AchievementID.IsNone()) return engine::Status::Error("no \"AchievementID\" given");
  if (!AchievementVoCfgMgr::SP()->Has(AchievementID.constant()))
    return engine::Status::Error("achievement " + std::to_string(AchievementID.constant()) +
                                 " is not in the achievement table (Configs/AchievementCfg)");
  return engine::Status::Ok();
}

}  // namespace lockwise
