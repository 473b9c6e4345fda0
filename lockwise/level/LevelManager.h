#pragma once
// Knows the level being played; starts, restarts and advances levels through
// its command and records a won level ("LevelWin") in the progress.
//
//   LevelManager::SP()->Init(nullptr);       // the plain command
//   LevelManager::SP()->CreateLevel("s1");   // loads s1's scene

#include <memory>
#include <optional>
#include <string_view>

#include "framework/events/TBEventEntry.h"
#include "framework/events/TBMulticastDelegate.h"
#include "framework/utils/TBSingleton.h"
#include "lockwise/level/LevelBaseCommand.h"
#include "lockwise/records/LevelVo.h"

namespace lockwise {

class LevelManager : public Tamber::TBSingleton<LevelManager> {
 public:
  static constexpr const char* kLevelSelectScene = "StageScene";

  using LevelOverHandle = Tamber::TBMulticastDelegate<>::Handler;

  ~LevelManager();

  // Keeps `command` (the plain LevelBaseCommand for none) and listens to
  // "LevelWin". Needs the event manager.
  void Init(std::unique_ptr<LevelBaseCommand> command);

  // Makes a copy of the level's record the current level and starts it. An
  // id the level table lacks is refused (logged); the current level stays.
  void CreateLevel(std::string_view levelID);
  void LoadLevel();
  // Loads the current level's scene again; the current level stays.
  void ResetLevel();
  // The level after the current one; at the last level the LevelOverAction
  // callbacks, when any are attached.
  void NextLevel();
  // Loads the level selection.
  void BackLevelScene();

  // The level being played; null before the first one.
  const LevelVo* CurLevelVo() const { return m_CurLevelVo ? &*m_CurLevelVo : nullptr; }
  const LevelBaseCommand* command() const { return m_Command.get(); }

  // Called by NextLevel when the current level has no successor.
  Tamber::TBMulticastDelegate<> LevelOverAction;

 private:
  friend class Tamber::TBSingleton<LevelManager>;
  LevelManager() = default;

  void onLevelWin(const std::string& tag, const Tamber::TBEventArgs& args);

  std::unique_ptr<LevelBaseCommand> m_Command = std::make_unique<LevelBaseCommand>();
  std::optional<LevelVo> m_CurLevelVo;
};

}  // namespace lockwise
