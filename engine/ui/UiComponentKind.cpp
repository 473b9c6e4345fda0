/*
 * Finds a component's UI roles by trying one dynamic_cast per role on the first object of its
 * dynamic type, then answers for later objects of that type from a list.
 */
#include "engine/ui/UiComponentKind.h"

#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicHooks.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectMask2D.h"

namespace engine {

uint8_t UiKindOf(const Component& c) {
  // Few distinct component types exist: a flat list keyed by type identity.
  static std::vector<std::pair<const std::type_info*, uint8_t>> cache;
  const std::type_info* type = &typeid(c);
  for (const auto& [t, kind] : cache)
    if (t == type) return kind;
  uint8_t kind = 0;
  // Roles add up: a Graphic that is also an IMeshModifier gets 1 | 32 = 33.
  if (dynamic_cast<const Graphic*>(&c)) kind |= kUiGraphic;
  if (dynamic_cast<const CanvasGroup*>(&c)) kind |= kUiCanvasGroup;
  if (dynamic_cast<const Canvas*>(&c)) kind |= kUiCanvas;
  if (dynamic_cast<const RectMask2D*>(&c)) kind |= kUiRectMask;
  if (dynamic_cast<const GraphicRaycaster*>(&c)) kind |= kUiGraphicRaycaster;
  if (dynamic_cast<const IMeshModifier*>(&c)) kind |= kUiMeshModifier;
  if (dynamic_cast<const IMaterialModifier*>(&c)) kind |= kUiMaterialModifier;
  if (dynamic_cast<const ICanvasRaycastFilter*>(&c)) kind |= kUiRaycastFilter;
  // A kind of 0 is stored too, so types without a UI role also skip the casts next time.
  cache.emplace_back(type, kind);
  return kind;
}

}  // namespace engine
