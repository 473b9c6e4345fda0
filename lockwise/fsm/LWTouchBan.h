#pragma once
// Bans or allows touches, then finishes.
//  IsGlobal: sets the input module's global ban to Ban (all pointer input,
//            the UI included).
//  otherwise: disables (Ban) or enables the 2D raycaster of the main camera,
//            so that taps on scene objects stop or resume, and raises
//            "GameTouchBan" with not Ban (the HUD's stage buttons follow).

#include "engine/fsm/FsmStateAction.h"

namespace lockwise {

class LWTouchBan : public engine::FsmStateAction {
 public:
  engine::FsmBool IsGlobal = false;
  engine::FsmBool Ban = false;

  void OnEnter() override;
};

}  // namespace lockwise
