/*
 * Keeps a private copy of the current level's record and leaves the scene loading to a replaceable
 * command. CreateLevel stores the copy and then calls the command, which reads it back through
 * CurLevelVo. NextLevel follows NextID through the same path until it is empty, and a "LevelWin"
 * event writes the current ID to the progress.
 */
#include "lockwise/level/LevelManager.h"

#include <string>

#include "engine/log/Log.h"
#include "framework/director/TBDirector.h"
#include "framework/events/TBEventManager.h"
#include "lockwise/fsm/LWEvent.h"
#include "lockwise/progress/LWUserDataManager.h"
#include "lockwise/records/LevelVoCfgMgr.h"

namespace lockwise {

LevelManager::~LevelManager() {
  // Removes the handler added in Init under this owner, since its lambda holds `this` and must not
  // outlive the manager.
  if (Tamber::TBEventManager* events = Tamber::TBEventManager::SP()) events->RemoveAllEvent(this);
}

void LevelManager::Init(std::unique_ptr<LevelBaseCommand> command) {
  // m_Command is never left null, which the calls below rely on, as they don't check it.
  m_Command = command ? std::move(command) : std::make_unique<LevelBaseCommand>();
  Tamber::TBEventManager::SP()->AddEvent(
      LWEvent::LevelWin,
      [this](const std::string& tag, const Tamber::TBEventArgs& args) { onLevelWin(tag, args); }, this);
}

void LevelManager::CreateLevel(std::string_view levelID) {
  const LevelVo* record = LevelVoCfgMgr::SP()->GetConfig(std::string(levelID));
  if (!record) {
    engine::log::Error("LevelManager: the level table has no level \"" + std::string(levelID) + "\"");
    return;
  }
  // The record must be in place before the command runs, because the command asks for CurLevelVo.
  // When the call comes from NextLevel, levelID may view the NextID being replaced here, so don't
  // read it after this assignment.
  m_CurLevelVo = record->Clone();
  m_Command->CreateLevel();
}

void LevelManager::LoadLevel() { m_Command->LoadLevel(); }

void LevelManager::ResetLevel() { m_Command->ResetLevel(); }

void LevelManager::NextLevel() {
  if (m_CurLevelVo && !m_CurLevelVo->NextID.empty()) {
    CreateLevel(m_CurLevelVo->NextID);
    return;
  }
  LevelOverAction.Invoke();
}

void LevelManager::BackLevelScene() {
  if (Tamber::TBDirector* director = Tamber::TBDirector::SP()) director->LoadScene(kLevelSelectScene);
}

void LevelManager::onLevelWin(const std::string&, const Tamber::TBEventArgs&) {
  if (!m_CurLevelVo) {
    engine::log::Warn("LevelManager: \"LevelWin\" while no level is played");
    return;
  }
  LWUserDataManager::SP()->ChangeLevelDataType(m_CurLevelVo->ID);
}

}  // namespace lockwise
