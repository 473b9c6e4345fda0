#pragma once
// What ending a level does, on enter: the drag in progress ends without a
// return, taps on scene objects stop, "GameTouchBan" (false); the result is
// recorded (win only); the result panel gets `sprite` as its user data when
// one is set and is shown; "GameOver" (the level scene clears itself one
// frame later). Then the action finishes.
//  sprite: the end picture for the result panel (a sprite); none: no picture.

#include "engine/fsm/FsmStateAction.h"

namespace lockwise {

class LWGameEnd : public engine::FsmStateAction {
 public:
  engine::FsmObject sprite;

  LWGameEnd();
  void OnEnter() override;

 protected:
  // The UI id of the result panel.
  virtual int panel() const = 0;
  // Between the touch ban and the panel.
  virtual void recordResult() {}
};

}  // namespace lockwise
