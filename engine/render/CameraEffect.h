#pragma once
// A component on a camera's object that post-processes what the camera drew
// (vignette, blur). Effects run in component order after the camera's pass.

#include "engine/core/Component.h"

namespace engine {

class RenderContext;

class CameraEffect : public Component {
 public:
  virtual void Apply(RenderContext& ctx) = 0;
};

}  // namespace engine
