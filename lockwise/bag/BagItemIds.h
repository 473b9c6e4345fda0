#pragma once
// Load-time check of item ids that scene actions name.

#include <string_view>

#include "engine/core/Status.h"

namespace engine {
class FsmInt;
}

namespace lockwise {

// Ok for an id bound to a variable (known only in play) or one the item
// table holds; otherwise the error names the parameter. Reads the table
// first when nothing has loaded it yet.
engine::Status CheckItemId(std::string_view param, const engine::FsmInt& id);

}  // namespace lockwise
