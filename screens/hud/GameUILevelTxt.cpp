/*
 * Fills the level text once at start, and leaves it untouched when there is no current level or no
 * text.
 */
#include "screens/hud/GameUILevelTxt.h"

#include <string>

#include "engine/ui/Text.h"
#include "lockwise/level/LevelManager.h"

namespace lockwise {

void GameUILevelTxt::Start() {
  const LevelVo* level = LevelManager::SP()->CurLevelVo();
  engine::Text* text = m_LevelText.Get();
  // Order 0 shows as 1 and Order 11 as 12.
  if (level && text) text->SetText(std::to_string(level->Order + 1));
}

}  // namespace lockwise
