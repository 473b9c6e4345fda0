/*
 * Turns "Achievement" events into progress entries and holds one table record ready for display.
 * The progress decides whether an id is new, and GetAchievementVo empties the slot as it hands the
 * record out.
 */
#include "lockwise/levelend/AchievementMgr.h"

#include <any>

#include "engine/log/Log.h"
#include "framework/events/TBEventManager.h"
#include "lockwise/fsm/LWEvent.h"
#include "lockwise/progress/LWUserDataManager.h"
#include "lockwise/records/AchievementVoCfgMgr.h"

namespace lockwise {

AchievementMgr::~AchievementMgr() {
  if (Tamber::TBEventManager* events = Tamber::TBEventManager::SP()) events->RemoveAllEvent(this);
}

void AchievementMgr::Init() {
  Tamber::TBEventManager::SP()->AddEvent(
      LWEvent::Achievement,
      [this](const std::string& tag, const Tamber::TBEventArgs& args) { onAchievement(tag, args); }, this);
}

void AchievementMgr::onAchievement(const std::string&, const Tamber::TBEventArgs& args) {
  // The pointer form of any_cast gives null for another type instead of throwing. The argument
  // must hold exactly an int; a long is refused too.
  const int* id = args.empty() ? nullptr : std::any_cast<int>(&args[0]);
  if (!id) {
    engine::log::Warn("AchievementMgr: \"Achievement\" without an int id");
    return;
  }
  LWUserDataManager* progress = LWUserDataManager::SP();
  // A repeated id leaves a record still waiting to be shown untouched.
  if (progress->IsAchievement(*id)) return;
  progress->SetAchievement(*id);
  // There is one slot, so a second new achievement replaces a first that was not yet taken.
  m_CurAchievementVo = AchievementVoCfgMgr::SP()->GetConfig(*id);
}

const AchievementVo* AchievementMgr::GetAchievementVo() {
  const AchievementVo* vo = m_CurAchievementVo;
  m_CurAchievementVo = nullptr;
  return vo;
}

}  // namespace lockwise
