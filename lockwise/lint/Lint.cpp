/*
 * Loads the content once, before any check, because the checks read the files it keeps and the
 * table singletons it fills. Findings append to one report in call order, so the loaders' messages
 * come first; CheckChannelTables alone takes no content.
 */
#include "lockwise/lint/Lint.h"

#include "lockwise/lint/AnimationLint.h"
#include "lockwise/lint/BindingLint.h"
#include "lockwise/lint/ChannelLint.h"
#include "lockwise/lint/FsmLint.h"
#include "lockwise/lint/LintContent.h"
#include "lockwise/lint/RecordLint.h"
#include "lockwise/lint/SoundLint.h"
#include "lockwise/lint/TextLint.h"

namespace lockwise::lint {

LintReport LintResources(const std::string& firstScene) {
  LintReport report;
  LintContent content;
  content.Load(report);
  CheckMachines(content, report);
  CheckScenes(content, firstScene, report);
  CheckItems(content, report);
  CheckAchievements(content, report);
  CheckTexts(content, report);
  CheckAnimations(content, report);
  CheckSounds(content, report);
  CheckBindings(content, report);
  CheckChannelTables(report);
  return report;
}

}  // namespace lockwise::lint
