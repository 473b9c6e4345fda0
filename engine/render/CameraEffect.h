#pragma once
// A component on a camera's object that post-processes what the camera drew
// (vignette, blur). Effects run in component order after the camera's pass.
//
// An effect that reads the camera's picture (a blur) says so through
// ReadsImage while it would change it: the camera then draws into an image
// of its own instead of the target, and that effect's Apply finds the
// picture in RenderContext::cameraImage and draws the result onto the
// target. Only the first such effect of a camera gets the picture, and only
// on a camera that clears to an opaque solid colour: the picture must not
// depend on what was on the target before, and is opaque.

#include "engine/core/Component.h"

namespace engine {

class RenderContext;

class CameraEffect : public Component {
 public:
  virtual bool ReadsImage() const { return false; }
  virtual void Apply(RenderContext& ctx) = 0;
};

}  // namespace engine
