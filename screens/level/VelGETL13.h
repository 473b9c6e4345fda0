#pragma once
// Reads, when it starts, the flag an earlier scene set with VelSETL13Ctrl.

#include "engine/core/Component.h"

namespace lockwise {

class VelGETL13 : public engine::Component {
 public:
  bool isXP = false;

  bool GetL13Bool() const { return isXP; }

 protected:
  void Start() override;
};

}  // namespace lockwise
