#pragma once
// Starts a level through a transition scene, which calls
// LevelManager::LoadLevel when the level's own scene is to follow.

#include <string>

#include "lockwise/level/LevelBaseCommand.h"

namespace lockwise {

class LevelTransitionSceneCommand : public LevelBaseCommand {
 public:
  explicit LevelTransitionSceneCommand(std::string sceneName) : m_SceneName(std::move(sceneName)) {}

  // Loads the transition scene.
  void CreateLevel() override;
  // Loads the current level's scene.
  void LoadLevel() override;

  const std::string& sceneName() const { return m_SceneName; }

 private:
  std::string m_SceneName;
};

}  // namespace lockwise
