#pragma once
// Attaching click handlers to the buttons a panel's view names; a button the
// resource left unset gets none.

#include <functional>

#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace Tamber {
class TBButtonScale;
}

namespace lockwise {

void OnClick(const engine::Ref<Tamber::TBButtonScale>& button, std::function<void()> handler);
void OnClick(const engine::Ref<engine::Button>& button, std::function<void()> handler);

}  // namespace lockwise
