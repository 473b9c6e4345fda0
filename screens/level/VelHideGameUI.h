#pragma once
// With IsHide, hides the HUD ("TBUIHide"); without it nothing happens (a
// hidden HUD stays hidden). Then finishes.

#include "engine/fsm/FsmStateAction.h"

namespace lockwise {

class VelHideGameUI : public engine::FsmStateAction {
 public:
  engine::FsmBool IsHide = false;

  void OnEnter() override;

 private:
  void OffGameUI();

  bool b = false;
};

}  // namespace lockwise
