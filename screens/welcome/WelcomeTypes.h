#pragma once
// Registration of the title screen's component.

namespace lockwise {

void RegisterWelcomeTypes();

}  // namespace lockwise
