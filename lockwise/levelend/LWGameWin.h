#pragma once
// Wins the level (see LWGameEnd): raises "LevelWin", which records the level
// finished in the progress, before the win panel is shown.

#include "lockwise/levelend/LWGameEnd.h"

namespace lockwise {

class LWGameWin : public LWGameEnd {
 protected:
  int panel() const override;
  void recordResult() override;
};

}  // namespace lockwise
