#pragma once
// One hit of a raycaster under a pointer: what was hit and the values the
// event system sorts hits by (camera, sorting layer and order, depth,
// distance).

#include "engine/core/Ref.h"
#include "engine/math/Vec.h"

namespace engine {

class BaseRaycaster;
class GameObject;

struct RaycastResult {
  Ref<GameObject> gameObject;
  Ref<BaseRaycaster> module;
  float distance = 0;    // from the event camera, world units
  float index = 0;       // position among the module's hits
  int depth = 0;         // draw order inside a canvas (higher is on top)
  int sortingLayer = 0;  // index in drawing order (SortingLayers::IndexOf)
  int sortingOrder = 0;
  Vec3 worldPosition;
  Vec3 worldNormal;
  Vec2 screenPosition;

  bool isValid() const;
  void Clear() { *this = RaycastResult{}; }
};

}  // namespace engine
