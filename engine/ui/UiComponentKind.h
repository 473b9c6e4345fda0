#pragma once
// Which UI roles a component plays, looked up by its dynamic type once and
// then cached: the canvas walk asks this for every component of every node,
// and a failed dynamic_cast through a class with many bases is costly.

#include <cstdint>

namespace engine {

class Component;

enum UiKind : uint8_t {
  kUiGraphic = 1,
  kUiCanvasGroup = 2,
  kUiCanvas = 4,
  kUiRectMask = 8,
  kUiGraphicRaycaster = 16,
  kUiMeshModifier = 32,      // IMeshModifier (dynamic_cast to reach it)
  kUiMaterialModifier = 64,  // IMaterialModifier (likewise)
  kUiRaycastFilter = 128,    // ICanvasRaycastFilter (likewise)
};

// Bit set of UiKind; 0 for components with no UI role. A component with a
// role can be static_cast to that class.
uint8_t UiKindOf(const Component& c);

}  // namespace engine
