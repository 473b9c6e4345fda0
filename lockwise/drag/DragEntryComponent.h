#pragma once
// The object that follows the finger during a drag. Derived classes place it
// and react to the end of the drag; every hook is empty here.
//
// The drag manager also learns from here when the drag is cut short: the
// object destroyed by someone else (a scene load) or the application losing
// focus end the drag as a return, through OnDrop(false, ...), exactly once.

#include <any>

#include "engine/core/Component.h"
#include "engine/math/Vec.h"

namespace engine {
class Camera;
}

namespace lockwise {

struct DragDataInfo;

class DragEntryComponent : public engine::Component {
 public:
  virtual void BeginDrag(const std::any& /*data*/) {}
  virtual void MovePosition(engine::Camera* /*camera*/, engine::Vec2 /*screenPos*/) {}
  // The drag ended; isDrop is true when a target accepted it.
  virtual void OnDrop(bool /*isDrop*/, DragDataInfo& /*drag*/) {}
  // The drag is abandoned without a verdict (level end).
  virtual void ForceDestroy() {}

 protected:
  void OnDestroy() final;
  void OnApplicationFocus(bool focused) final;

 private:
  friend class DragManager;
  bool m_inDrag = false;  // the drag manager's drag in progress
};

}  // namespace lockwise
