/*
 * Registers the concrete actions that end a level or award an achievement, together with their
 * editable fields. A static flag makes repeated calls harmless to the registry.
 */
#include "lockwise/levelend/LevelEndTypes.h"

#include "engine/fsm/FsmTypeBuilder.h"
#include "lockwise/levelend/LWAchievement.h"
#include "lockwise/levelend/LWGameLose.h"
#include "lockwise/levelend/LWGameWin.h"

namespace lockwise {

void RegisterLevelEndTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  using engine::RegisterAction;
  using Base = engine::FsmStateAction;
  // The field is declared in the abstract LWGameEnd, which is not registered itself, so each
  // subclass has to list it.
  RegisterAction<LWGameWin, Base>("LWGameWin").Field("sprite", &LWGameWin::sprite);
  RegisterAction<LWGameLose, Base>("LWGameLose").Field("sprite", &LWGameLose::sprite);
  RegisterAction<LWAchievement, Base>("LWAchievement").Field("AchievementID", &LWAchievement::AchievementID);
}

}  // namespace lockwise
