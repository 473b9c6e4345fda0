#pragma once
// Checks of the tables against the content:
//   scenes    a level's Path names no scene, a scene the game loads by name
//             is missing (warnings: levels are authored one by one)
//   items     a recipe names an item the item table lacks (error); an item
//             no LWPickUpItem gives, nor a recipe of obtainable items
//             (warning); a UseTarget no
//             object with an LWItemDrop carries (error for an item that can
//             be obtained, else warning)
//   awards    an achievement no LWAchievement awards (warning)

#include "lockwise/lint/LintContent.h"
#include "lockwise/lint/LintReport.h"

namespace lockwise::lint {

void CheckScenes(const LintContent& content, LintReport& report);
void CheckItems(const LintContent& content, LintReport& report);
void CheckAchievements(const LintContent& content, LintReport& report);

}  // namespace lockwise::lint
