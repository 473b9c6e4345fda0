/*
 * Splits the start of a level over two scene loads. LevelManager sets the current level before
 * CreateLevel, so the later LoadLevel finds its Path through createLevel.
 */
#include "lockwise/level/LevelTransitionSceneCommand.h"

#include "framework/director/TBDirector.h"

namespace lockwise {

void LevelTransitionSceneCommand::CreateLevel() {
  if (Tamber::TBDirector* director = Tamber::TBDirector::SP()) director->LoadScene(m_SceneName);
}

void LevelTransitionSceneCommand::LoadLevel() { createLevel(); }

}  // namespace lockwise
