#pragma once
// Deactivates its own object when it starts: an object shown in the editor
// of a scene but hidden in play.

#include "engine/core/Component.h"

namespace lockwise {

class HideObjectScript : public engine::Component {
 protected:
  void Start() override;
};

}  // namespace lockwise
