#pragma once
// Placed on the root of a panel that is part of a scene: when its object is
// created it links the object to the controller registered under UIID, which
// then treats it as its (shown) view.

#include "engine/core/Component.h"

namespace Tamber {

class TBUILink : public engine::Component {
 public:
  int UIID = 0;

 protected:
  void Awake() override;
};

}  // namespace Tamber
