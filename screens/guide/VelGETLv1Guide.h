#pragma once
// Copies, when it wakes, whether the player has finished the tutorial, for
// level scripts to read.

#include "engine/core/Component.h"

namespace lockwise {

class VelGETLv1Guide : public engine::Component {
 public:
  bool isGuide = false;

 protected:
  void Awake() override;
};

}  // namespace lockwise
