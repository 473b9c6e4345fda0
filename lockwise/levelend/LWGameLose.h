#pragma once
// Loses the level (see LWGameEnd): the lose panel, no change of progress.

#include "lockwise/levelend/LWGameEnd.h"

namespace lockwise {

class LWGameLose : public LWGameEnd {
 protected:
  int panel() const override;
};

}  // namespace lockwise
