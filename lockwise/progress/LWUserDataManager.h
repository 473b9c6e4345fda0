#pragma once
// The player's progress: open and finished levels, unlocked hints,
// achievements, sound settings and the first-start and tutorial flags, kept
// as one JSON document in the encrypted save store.
//
// Changes request a deferred save (TBExecuteMgr tag SaveUserData), so any
// number of changes within a frame cost one write in the next scheduler pass.
// Only first start writes at once.
//
// A save that exists but cannot be read is moved aside (the newest few such
// files are kept), its backup is tried, and only then does a first start run;
// one log line says what happened. When the move fails the progress stays in
// memory and each save tries the move again before writing.
//
// A save the disk refuses (full, read-only, failing) leaves the previous one
// in place; one log line says so, however often the save fails after it, the
// progress stays in memory and the save is tried again every
// kSaveRetrySeconds (and on every change) until it goes through.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Status.h"
#include "framework/utils/TBSingleton.h"
#include "lockwise/progress/ProgressOutlets.h"
#include "lockwise/progress/SaveRecovery.h"
#include "lockwise/progress/UserData.h"

namespace Tamber {
class TBEventManager;
class TBExecuteMgr;
class TBSchedule;
}  // namespace Tamber

namespace lockwise {

class LWConfig;
class LevelVoCfgMgr;

class LWUserDataManager : public Tamber::TBSingleton<LWUserDataManager> {
 public:
  static constexpr const char* kDefaultDataName = "UserData.tamber";
  static constexpr const char* kUpdateTipBtnEvent = "LWUI_GameUI_UpdateTipBtn";
  // Followed directly by the level id.
  static constexpr const char* kUnlockEventPrefix = "解锁关卡 ";
  // The range of SoundVolume.
  static constexpr int kMinVolume = 0;
  static constexpr int kMaxVolume = 100;
  // Game seconds between tries of a save the disk refused.
  static constexpr float kSaveRetrySeconds = 5;

  // What the manager works with; each one left null is the shared instance
  // (SP) at the time of use. Tests give their own.
  struct Dependencies {
    const LevelVoCfgMgr* levels = nullptr;
    const LWConfig* config = nullptr;
    Tamber::TBExecuteMgr* execute = nullptr;
    Tamber::TBEventManager* events = nullptr;
    Tamber::TBSchedule* schedule = nullptr;  // for the retry of a refused save
  };

  LWUserDataManager() = default;
  explicit LWUserDataManager(Dependencies deps) : m_deps(deps) {}
  ~LWUserDataManager();
  LWUserDataManager(const LWUserDataManager&) = delete;
  LWUserDataManager& operator=(const LWUserDataManager&) = delete;

  // Registers the deferred save, picks the file ("<dataName>.tamber", or
  // "UserData.tamber" for none), keys the save store with the package
  // identifier and loads the save, or runs the first start. The execute
  // manager must be initialised first.
  void Init(std::optional<std::string_view> dataName = std::nullopt);

  // A copy of the level's entry; nullopt for a locked level.
  std::optional<UserLevelData> GetLevelData(std::string_view levelID) const;
  // Set the hint flag, raise the tip-button event and save (every call).
  void ChangeLevelDataTip(std::string_view levelID);
  void ChangeLevelDataAnswer(std::string_view levelID);
  // Marks an open level finished and opens a further one; nothing for a
  // level that is locked or finished already.
  void ChangeLevelDataType(std::string_view levelID);

  bool IsAchievement(int ID) const;
  // Appends without checking for duplicates (callers ask IsAchievement).
  void SetAchievement(int ID);

  int SoundVolume() const { return m_UserData.SoundVolume; }
  // Also sets IsSound to (value <= 0); neither saves nor touches the audio.
  void SetSoundVolume(int value);
  bool IsSound() const { return m_UserData.IsSound; }
  void SetIsSound(bool value) { m_UserData.IsSound = value; }
  bool IsFrist() const { return m_UserData.IsFirst; }
  // Acts (and saves) only while IsFirst is still true.
  void SetIsFrist(bool value);
  bool IsGuide() const { return m_UserData.IsGuide; }
  // Acts (and saves) only while IsGuide is still false.
  void SetIsGuide(bool value);

  // Levels opened during this run by finishing another, in opening order.
  const std::vector<std::string>& LevelLockAnimates() const { return m_LevelLockAnimates; }
  // The level most recently finished for the first time during this run.
  const std::optional<std::string>& CurLevelWinAnimate() const { return m_CurLevelWinAnimate; }
  void ClearCurLevelWinAnimate() { m_CurLevelWinAnimate.reset(); }

  const UserData& userData() const { return m_UserData; }
  const std::string& dataName() const { return m_DataName; }
  ProgressOutlets& outlets() { return m_outlets; }
  // Saves refused in a row by the disk; 0 once one goes through.
  int failedSaves() const { return m_failedSaves; }

 private:
  void firstInit();
  void createUserData();
  void addLevelData(const std::string& levelID);
  void addNextLevel(const std::string& levelID);
  void addFixedNum();
  void exeSaveUserData();
  void RetrySave(float);
  // After a write: one log line when the first refusal of a row or its end.
  void NoteSaveResult(const engine::Status& written);

  UserLevelData* FindLevel(std::string_view levelID);
  void RequestSave();
  // A loaded volume outside kMinVolume..kMaxVolume is clamped, with a warning.
  void ClampVolume();
  void ApplySound();
  void RaiseTipButtonEvent();
  const LevelVoCfgMgr& Levels() const;
  const LWConfig& Config() const;
  Tamber::TBExecuteMgr& Execute() const;
  Tamber::TBSchedule* Schedule() const;

  std::string m_DataName;
  UserData m_UserData;
  // Damaged files the recovery could not move aside: no write until they are.
  DamagedInPlace m_damaged;
  std::vector<std::string> m_LevelLockAnimates;
  std::optional<std::string> m_CurLevelWinAnimate;
  ProgressOutlets m_outlets;
  Dependencies m_deps;
  int m_failedSaves = 0;
  Tamber::TBSchedule* m_retrySchedule = nullptr;     // where the retry timer runs
  std::weak_ptr<const int> m_retryScheduleLifetime;  // of m_retrySchedule
};

}  // namespace lockwise
