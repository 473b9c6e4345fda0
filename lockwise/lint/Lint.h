#pragma once
// The designers' content check over the current resource root: everything
// the loaders refuse, then the machines, scenes, items, achievements,
// animations, sounds, UI bindings and channel tables.
// The game's types and data-asset loaders must be registered first.

#include <string>

#include "lockwise/lint/LintReport.h"

namespace lockwise::lint {

// `firstScene` is the scene the game starts in.
LintReport LintResources(const std::string& firstScene);

}  // namespace lockwise::lint
