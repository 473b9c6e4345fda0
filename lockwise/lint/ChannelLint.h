#pragma once
// Checks of the channel tables (Configs/Channel*Cfg.json): a record that
// replaces the placeholder names a prefab that loads (error); one that adds a
// component names a registered component class, and a record of either kind
// has an Info (warnings: the game then leaves the placeholder as it is).

#include "lockwise/lint/LintContent.h"
#include "lockwise/lint/LintReport.h"

namespace lockwise::lint {

void CheckChannelTables(LintReport& report);

}  // namespace lockwise::lint
