#pragma once
// Checks of the state machines beyond what their loader refuses: events in
// transitions that no action, global transition or other machine sends
// (errors), declared events no transition of any machine takes (warnings),
// and states that cannot be reached from the start state (errors).

#include "lockwise/lint/LintContent.h"
#include "lockwise/lint/LintReport.h"

namespace lockwise::lint {

void CheckMachines(const LintContent& content, LintReport& report);

}  // namespace lockwise::lint
