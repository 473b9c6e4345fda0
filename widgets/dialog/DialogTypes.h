#pragma once

namespace Tamber {

// Registers the dialog manager (its answer methods are called by name).
void RegisterDialogTypes();

}  // namespace Tamber
