#pragma once

namespace Tamber {

// Registers the paged view and its dots.
void RegisterPageViewTypes();

}  // namespace Tamber
