#pragma once

namespace lockwise {

// Registers the drag-and-drop components and the drop action.
void RegisterDragTypes();

}  // namespace lockwise
