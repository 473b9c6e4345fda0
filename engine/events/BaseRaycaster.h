#pragma once
// Base of the components that find what lies under a pointer. Enabled
// raycasters are listed for the event system, which asks each of them and
// sorts all hits together.

#include <climits>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Camera;
class PointerEventData;
struct RaycastResult;

class BaseRaycaster : public Component {
 public:
  ~BaseRaycaster() override;

  // Appends the hits under data.position to `out`.
  virtual void Raycast(PointerEventData& data, std::vector<RaycastResult>& out) = 0;
  // The camera that sees the hits; null for screen overlays.
  virtual Camera* eventCamera() const = 0;
  // Hits of modules with a higher priority sort first (overlay canvases).
  virtual int sortOrderPriority() const { return INT_MIN; }
  virtual int renderOrderPriority() const { return INT_MIN; }
  // Depths of two hits are comparable only under the same root raycaster.
  virtual const BaseRaycaster* rootRaycaster() const { return this; }

  // Enabled raycasters of active objects, in the order they were enabled.
  static const std::vector<BaseRaycaster*>& All();

 protected:
  // Subclasses that override these call them first.
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
