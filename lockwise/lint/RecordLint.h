#pragma once
// Checks of the tables against the content:
//   scenes    a level's Path, the first scene, the level selection or a
//             LaunchScene field names no scene (warnings: scenes are
//             authored one by one)
//   items     a recipe names an item the item table lacks (error); an item
//             no LWPickUpItem gives, nor a recipe of obtainable items
//             (warning); a UseTarget no
//             object with an LWItemDrop carries (error for an item that can
//             be obtained, else warning); an LWItemDrop whose object no
//             obtainable item lists in its UseTarget (error)
//   awards    an achievement no LWAchievement awards (warning)

#include <string>

#include "lockwise/lint/LintContent.h"
#include "lockwise/lint/LintReport.h"

namespace lockwise::lint {

void CheckScenes(const LintContent& content, const std::string& firstScene, LintReport& report);
void CheckItems(const LintContent& content, LintReport& report);
void CheckAchievements(const LintContent& content, LintReport& report);

}  // namespace lockwise::lint
