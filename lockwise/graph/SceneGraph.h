#pragma once
// A scene drawn for designers as Graphviz dot text: one box per state
// machine with its states (the start state bold, each listing its actions)
// and transitions labelled with their events; LWFsmChangeState and
// LWAnimatorEventToState as dashed edges to the state they set; and the level's items: what picks each
// one up, the recipes that make it, the drop targets it opens.
//
//   engine::Result<std::string> dot = graph::SceneDot("Level1");
//
// The game's types must be registered and the resource root set. A scene or
// an item table that does not load is refused with the loader's message.

#include <string>

#include "engine/core/Status.h"

namespace lockwise::graph {

engine::Result<std::string> SceneDot(const std::string& sceneName);

// `text` as a dot string literal, quotes included.
std::string DotQuoted(std::string_view text);

}  // namespace lockwise::graph
