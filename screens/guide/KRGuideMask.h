#pragma once
// Touch filter of a full-screen blocker with two holes: a touch inside
// either hole goes through to what lies below, every other touch stops at
// the blocker. Put it next to the blocker's UI graphic.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/GraphicHooks.h"

namespace engine {
class RectTransform;
}

namespace lockwise {

class KRGuideMask : public engine::Component, public engine::ICanvasRaycastFilter {
 public:
  engine::Ref<engine::RectTransform> _targetArea1;
  engine::Ref<engine::RectTransform> _targetArea2;

  bool IsRaycastLocationValid(engine::Vec2 screenPoint, const engine::Camera* eventCamera) const override;
};

}  // namespace lockwise
