/*
 * Turns the level chosen in LevelManager into a scene load. CreateLevel and ResetLevel both end in
 * createLevel, so a restart is simply another load of the same Path.
 */
#include "lockwise/level/LevelBaseCommand.h"

#include "engine/log/Log.h"
#include "framework/director/TBDirector.h"
#include "lockwise/level/LevelManager.h"

namespace lockwise {

void LevelBaseCommand::CreateLevel() { createLevel(); }

void LevelBaseCommand::LoadLevel() {}

// Calls the shared helper and not the virtual CreateLevel, so a subclass that starts levels
// another way still restarts straight in the level's scene.
void LevelBaseCommand::ResetLevel() { createLevel(); }

void LevelBaseCommand::createLevel() {
  const LevelVo* level = LevelManager::SP()->CurLevelVo();
  if (!level) {
    engine::log::Warn("LevelBaseCommand: no level chosen yet, nothing to load");
    return;
  }
  if (Tamber::TBDirector* director = Tamber::TBDirector::SP()) director->LoadScene(level->Path);
}

}  // namespace lockwise
