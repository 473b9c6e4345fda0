#pragma once
// Plays the music au_name (a file below the music folder) and finishes.

#include "engine/fsm/FsmStateAction.h"

namespace lockwise {

class VelChangeBGM : public engine::FsmStateAction {
 public:
  engine::FsmString au_name;

  void OnEnter() override;

 private:
  void onChangeBGM();
};

}  // namespace lockwise
