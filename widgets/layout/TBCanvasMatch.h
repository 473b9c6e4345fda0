#pragma once
// Configures the canvas scaler on its object from the framework's screen
// adaptation when it starts: scale with the screen size, matching width or
// height as the director decided, against the configured reference
// resolution.

#include "engine/core/Component.h"

namespace Tamber {

class TBCanvasMatch : public engine::Component {
 public:
  // Applies the settings now (also done at Start).
  void Apply();

 protected:
  void Start() override { Apply(); }
};

}  // namespace Tamber
