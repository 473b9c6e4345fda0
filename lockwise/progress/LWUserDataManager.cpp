/*
 * Holds the player's progress in memory and keeps it written to the save store. Init loads or
 * creates the data and registers the save handler, so it has to run before any change asks for a
 * save. Changes to levels, achievements and flags then edit m_UserData and request a save, which
 * ends in exeSaveUserData. That step first gets damaged files out of the way, then writes, and the
 * result of the write starts or stops a retry timer that requests further saves. Finishing a level
 * can also open another by the configured rule and updates the lists kept for the animations.
 */
#include "lockwise/progress/LWUserDataManager.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "framework/audio/TBAudioManager.h"
#include "framework/events/TBEventManager.h"
#include "framework/save/TBSaveData.h"
#include "framework/schedule/TBExecuteMgr.h"
#include "framework/schedule/TBSchedule.h"
#include "lockwise/progress/LWExecuteTag.h"
#include "lockwise/progress/SaveRecovery.h"
#include "lockwise/progress/UserDataJson.h"
#include "lockwise/records/LWConfig.h"
#include "lockwise/records/LevelVoCfgMgr.h"

namespace lockwise {

// A given dependency wins; otherwise the shared instance is dereferenced, so it has to exist by
// the time of the call.
const LevelVoCfgMgr& LWUserDataManager::Levels() const {
  return m_deps.levels ? *m_deps.levels : *LevelVoCfgMgr::SP();
}
const LWConfig& LWUserDataManager::Config() const { return m_deps.config ? *m_deps.config : *LWConfig::SP(); }
Tamber::TBExecuteMgr& LWUserDataManager::Execute() const {
  return m_deps.execute ? *m_deps.execute : *Tamber::TBExecuteMgr::SP();
}

// A pointer, unlike the accessors above, because there may be no scheduler; a refused save then
// starts no timer.
Tamber::TBSchedule* LWUserDataManager::Schedule() const {
  return m_deps.schedule ? m_deps.schedule : Tamber::TBSchedule::SP();
}

// Without the removal a running retry timer would call into a destroyed manager. The lifetime
// token is tested first because m_retrySchedule is a plain pointer; if no retry was ever started
// the token is empty and counts as expired.
LWUserDataManager::~LWUserDataManager() {
  // The scheduler may have gone with its director before this manager.
  if (!m_retryScheduleLifetime.expired()) m_retrySchedule->RemoveAllSchedule(this);
}

void LWUserDataManager::Init(std::optional<std::string_view> dataName) {
  Execute().RegisterHandler(LWExecuteTag::SaveUserData, [this] { exeSaveUserData(); });
  m_LevelLockAnimates.clear();
  m_LevelLockAnimates.reserve(30);
  m_CurLevelWinAnimate.reset();
  m_damaged = {};
  // An absent name and an empty one both give the default file; "slot2" gives "slot2.tamber".
  m_DataName =
      !dataName || dataName->empty() ? std::string(kDefaultDataName) : std::string(*dataName) + ".tamber";
  Tamber::TBSaveData& store = Tamber::TBSaveData::SP();
  // Has to come before the file checks and reads below, which work on the store it sets up.
  store.Init(engine::Application::Identifier());
  // A backup without its save (a save moved aside before its restore was
  // written) is recovered too, never replaced by a fresh start.
  if (store.isExists(m_DataName) || store.HasBackup(m_DataName))
    createUserData();
  else
    firstInit();
}

void LWUserDataManager::createUserData() {
  RecoveredSave loaded = LoadSaveRecovering(Tamber::TBSaveData::SP(), m_DataName);
  if (!loaded.report.empty()) engine::log::Warn(loaded.report);
  // Stored before firstInit can run, because firstInit skips its immediate write while a damaged
  // file is still in place.
  m_damaged = loaded.damaged;
  if (!loaded.data) {
    firstInit();
    return;
  }
  m_UserData = std::move(*loaded.data);
  // Clamped first so that the audio gets a value in range: a stored 150 is applied as 100. The
  // corrected value reaches the disk only with the next save.
  ClampVolume();
  ApplySound();
}

void LWUserDataManager::ClampVolume() {
  const int volume = m_UserData.SoundVolume;
  const int clamped = std::clamp(volume, kMinVolume, kMaxVolume);
  if (clamped == volume) return;
  engine::log::Warn("Save \"" + m_DataName + "\": SoundVolume " + std::to_string(volume) + " is outside " +
                    std::to_string(kMinVolume) + ".." + std::to_string(kMaxVolume) + "; using " +
                    std::to_string(clamped));
  m_UserData.SoundVolume = clamped;
}

void LWUserDataManager::firstInit() {
  m_UserData = UserData{};
  m_UserData.Achievements.reserve(64);
  const LWConfig& config = Config();
  // The negative case is cut off before the cast, since -1 as size_t would be huge. With FixedNum
  // and OpenLevelNum 3, a table of two levels opens both; any other type opens just the first
  // level.
  size_t n =
      config.Type() == LWLevelAddType::FixedNum ? static_cast<size_t>(std::max(0, config.OpenLevelNum())) : 1;
  const std::vector<const LevelVo*>& levels = Levels().LevelVoLists;
  n = std::min(n, levels.size());
  for (size_t i = 0; i < n; ++i) {
    const std::string& id = levels[i]->ID;
    m_UserData.Levels[id] = UserLevelData{id, UserLevelData::kOpen, false, false};
  }
  // Behind a damaged save that just failed to move aside the first write
  // waits for the next save, which tries the move again.
  if (!m_damaged.any()) exeSaveUserData();
}

void LWUserDataManager::ApplySound() {
  // IsSound set to true means silence: the outlets get 0 while SoundVolume keeps its value, say
  // 80, for when the flag is cleared.
  const int volume = m_UserData.IsSound ? 0 : m_UserData.SoundVolume;
  if (m_outlets.setVolumes) {
    m_outlets.setVolumes(volume, volume);
  } else if (Tamber::TBAudioManager* audio = Tamber::TBAudioManager::SP()) {
    audio->SetMusicVolume(volume);
    audio->SetSoundVolume(volume);
  }
}

// Null stands for a locked level, since a level gets an entry only when it is opened.
UserLevelData* LWUserDataManager::FindLevel(std::string_view levelID) {
  auto it = m_UserData.Levels.find(std::string(levelID));
  return it == m_UserData.Levels.end() ? nullptr : &it->second;
}

std::optional<UserLevelData> LWUserDataManager::GetLevelData(std::string_view levelID) const {
  auto it = m_UserData.Levels.find(std::string(levelID));
  if (it == m_UserData.Levels.end()) return std::nullopt;
  return it->second.Clone();
}

void LWUserDataManager::RequestSave() { Execute().ExecuteHandler(LWExecuteTag::SaveUserData); }

void LWUserDataManager::RaiseTipButtonEvent() {
  Tamber::TBEventManager* events = m_deps.events ? m_deps.events : Tamber::TBEventManager::SP();
  if (events) events->ExecuteEvent(kUpdateTipBtnEvent);
}

void LWUserDataManager::ChangeLevelDataTip(std::string_view levelID) {
  UserLevelData* level = FindLevel(levelID);
  if (!level) return;
  // Set before the event is raised, so that a handler reading the level sees the new flag.
  level->IsTip = true;
  RaiseTipButtonEvent();
  RequestSave();
}

void LWUserDataManager::ChangeLevelDataAnswer(std::string_view levelID) {
  UserLevelData* level = FindLevel(levelID);
  if (!level) return;
  level->IsAnswer = true;
  RaiseTipButtonEvent();
  RequestSave();
}

void LWUserDataManager::ChangeLevelDataType(std::string_view levelID) {
  UserLevelData* level = FindLevel(levelID);
  // Without the Type test, finishing the same level again would open one more level each time
  // under FixedNum.
  if (!level || level->Type != UserLevelData::kOpen) return;
  level->Type = UserLevelData::kFinished;
  // An owned copy, because the view may refer to a string inside m_LevelLockAnimates, which the
  // steps below can reallocate or erase from.
  const std::string id(levelID);
  addLevelData(id);
  m_CurLevelWinAnimate = id;
  // A finished level no longer needs its unlock animation. One erase is enough: a level is queued
  // only when its entry is created, so it appears at most once.
  if (auto it = std::find(m_LevelLockAnimates.begin(), m_LevelLockAnimates.end(), id);
      it != m_LevelLockAnimates.end())
    m_LevelLockAnimates.erase(it);
  RequestSave();
  if (m_outlets.customEvent) m_outlets.customEvent(kUnlockEventPrefix + id);
}

void LWUserDataManager::addLevelData(const std::string& levelID) {
  switch (Config().Type()) {
    case LWLevelAddType::NextLevel:
      addNextLevel(levelID);
      break;
    case LWLevelAddType::FixedNum:
      addFixedNum();
      break;
    default:
      break;
  }
}

void LWUserDataManager::addNextLevel(const std::string& levelID) {
  const LevelVo* record = Levels().GetConfig(levelID);
  if (!record || record->NextID.empty()) return;
  // An existing entry must stay as it is; assigning a new one would turn a finished level back to
  // open and clear its hint flags.
  if (m_UserData.Levels.count(record->NextID)) return;
  m_UserData.Levels[record->NextID] = UserLevelData{record->NextID, UserLevelData::kOpen, false, false};
  m_LevelLockAnimates.push_back(record->NextID);
}

// Opens the first level in table order that has no entry. With levels A to D and entries for A, B
// and C, finishing B opens D; once every level has an entry nothing is opened.
void LWUserDataManager::addFixedNum() {
  // Not a count of entries: a save may hold levels this table does not know.
  for (const LevelVo* level : Levels().LevelVoLists) {
    if (m_UserData.Levels.count(level->ID)) continue;
    m_UserData.Levels[level->ID] = UserLevelData{level->ID, UserLevelData::kOpen, false, false};
    m_LevelLockAnimates.push_back(level->ID);
    return;
  }
}

bool LWUserDataManager::IsAchievement(int ID) const {
  const std::vector<int>& earned = m_UserData.Achievements;
  return std::find(earned.begin(), earned.end(), ID) != earned.end();
}

void LWUserDataManager::SetAchievement(int ID) {
  m_UserData.Achievements.push_back(ID);
  RequestSave();
}

void LWUserDataManager::SetSoundVolume(int value) {
  m_UserData.SoundVolume = value;
  m_UserData.IsSound = value <= 0;
}

void LWUserDataManager::SetIsFrist(bool value) {
  // The flag moves one way: once false, it cannot be set back to true through this method.
  if (!m_UserData.IsFirst) return;
  m_UserData.IsFirst = value;
  RequestSave();
}

void LWUserDataManager::SetIsGuide(bool value) {
  if (m_UserData.IsGuide) return;
  m_UserData.IsGuide = value;
  RequestSave();
}

void LWUserDataManager::exeSaveUserData() {
  // A failed write keeps the progress in memory; the next change tries again.
  Tamber::TBSaveData& store = Tamber::TBSaveData::SP();
  std::string report;
  // The write must wait for this, or it would replace a damaged file that has not been kept. The
  // early return below bypasses NoteSaveResult, so the failure count and the timer stay as they
  // are.
  const bool clear = MoveDamagedAside(store, m_DataName, m_damaged, report);
  if (!report.empty()) engine::log::Warn(report);
  if (!clear) return;
  const std::string text = UserDataToJson(m_UserData);
  NoteSaveResult(store.WriteData(m_DataName, text));
}

void LWUserDataManager::NoteSaveResult(const engine::Status& written) {
  const Tamber::TBLoopHandler retry = Tamber::TBLoopHandler::Bind<&LWUserDataManager::RetrySave>(this);
  if (!written.ok()) {
    // Only the first refusal in a row logs and starts the timer; later ones just count. Three
    // refusals followed by a success give one error line, one line naming 3 refused attempts, and
    // a count back at 0.
    if (m_failedSaves++ == 0) {
      engine::log::Error("Failed to save " + m_DataName + ": " + written.message() +
                         "; the progress is kept in memory and saved when the disk allows");
      if (Tamber::TBSchedule* schedule = Schedule()) {
        // Remembered because the timer must be removed from the scheduler it was added to, even if
        // Schedule() returns another one by then.
        m_retrySchedule = schedule;
        m_retryScheduleLifetime = schedule->lifetime();
        schedule->AddScheduleTimer(retry, this, kSaveRetrySeconds);
      }
    }
    return;
  }
  if (m_failedSaves == 0) return;
  engine::log::Info("Saved " + m_DataName + " after " + std::to_string(m_failedSaves) + " refused attempts");
  m_failedSaves = 0;
  if (!m_retryScheduleLifetime.expired()) m_retrySchedule->RemoveSchedule(retry, this);
}

// Requests a save instead of writing directly, so a retry and a change made at the same time share
// one write.
void LWUserDataManager::RetrySave(float) { RequestSave(); }

}  // namespace lockwise
