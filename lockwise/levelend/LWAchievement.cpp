/*
 * Raises the award events for one achievement id and ends the action in the same call; Validate
 * checks the id beforehand.
 */
#include "lockwise/levelend/LWAchievement.h"

#include <any>
#include <string>

#include "framework/events/TBEventManager.h"
#include "lockwise/fsm/LWEvent.h"
#include "lockwise/records/AchievementVoCfgMgr.h"

namespace lockwise {

void LWAchievement::OnEnter() {
  Award(true);
  Finish();
}

void LWAchievement::Award(bool showCard) const {
  Tamber::TBEventManager* events = Tamber::TBEventManager::SP();
  if (!events) return;
  const int id = AchievementID.Value();
  // This event goes first: the manager must have its record ready to hand out before the card
  // event comes.
  events->ExecuteEvent(LWEvent::Achievement, {std::any(id)});
  if (showCard) events->ExecuteEvent(LWEvent::PDAchievement, {std::any(id)});
}

engine::Status LWAchievement::Validate() const {
  // A variable gets its value at run time, so there is no id to look up in the table yet.
  if (AchievementID.UsesVariable()) return engine::Status::Ok();
  if (AchievementID.IsNone()) return engine::Status::Error("no \"AchievementID\" given");
  if (!AchievementVoCfgMgr::SP()->Has(AchievementID.constant()))
    return engine::Status::Error("achievement " + std::to_string(AchievementID.constant()) +
                                 " is not in the achievement table (Configs/AchievementCfg)");
  return engine::Status::Ok();
}

}  // namespace lockwise
