#pragma once
// Records each achievement once in the progress ("Achievement") and keeps
// the one most recently earned for the first time until a card takes it.

#include <string>

#include "framework/events/TBEventEntry.h"
#include "framework/utils/TBSingleton.h"

namespace lockwise {

struct AchievementVo;

class AchievementMgr : public Tamber::TBSingleton<AchievementMgr> {
 public:
  // Listens to "Achievement". Needs the event manager.
  void Init();

  // An id not earned before is appended to the progress (and saved); its
  // table record, or none, becomes the one to hand out.
  void onAchievement(const std::string& tag, const Tamber::TBEventArgs& args);
  // The record to show, handed out once (cleared by this call).
  const AchievementVo* GetAchievementVo();
  void ResetAchievementVo() { m_CurAchievementVo = nullptr; }

 private:
  friend class Tamber::TBSingleton<AchievementMgr>;
  AchievementMgr() = default;
  ~AchievementMgr();

  const AchievementVo* m_CurAchievementVo = nullptr;  // a record of the shared table
};

}  // namespace lockwise
