#pragma once
// On the application's first scene: once everything is up, chooses the first
// real scene. The first level (with the tutorial) on the very first run, the
// welcome screen on every later one. A chosen scene that is not shipped
// yet is replaced, with a warning that names it, by the welcome screen (for
// the first run's scene) or else by the fallback scene.

#include <string>

#include "engine/core/Component.h"

namespace lockwise {

class LaunchScene : public engine::Component {
 public:
  std::string m_FirstRunScene = "Level0";
  std::string m_WelcomeScene = "Welcome";
  std::string m_FallbackScene = "FsmRoom";

  // The scene the start step chose; empty before it ran or when no scene
  // could be found.
  const std::string& chosenScene() const { return m_chosen; }

 protected:
  void Start() override;

 private:
  std::string m_chosen;
};

void RegisterLaunchSceneType();

}  // namespace lockwise
