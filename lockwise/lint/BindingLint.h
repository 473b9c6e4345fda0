#pragma once
// Checks of the UI bindings ("this button's click calls Welcome.ClickStart on
// that object"): each call's method must be one its target (the object's
// components, or the component named) has; the game would only log it when
// the button is pressed (error).

#include "lockwise/lint/LintContent.h"
#include "lockwise/lint/LintReport.h"

namespace lockwise::lint {

void CheckBindings(const LintContent& content, LintReport& report);

}  // namespace lockwise::lint
