#pragma once
// The game's small in-memory state that screens and scene scripts share
// across scene loads. Never saved: every run starts from these values.
// The launch scene clears isSet on the first run.

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vec.h"
#include "framework/utils/TBSingleton.h"

namespace engine {
class Fsm;
}

namespace lockwise {

class KRInstance : public Tamber::TBSingleton<KRInstance> {
 public:
  bool isSet = false;    // a flag of the level scripts (VelSETL13Ctrl, VelGETL13)
  int curLevel = 0;      // level whose page the level selection opens on
  int pageLevel = 20;    // levels per page of the level selection
  int curGPosCount = 0;  // tutorial step, 0 outside the tutorial
  float Ypoint = 0.6f;   // vertical centre offset of the blur effect
  std::vector<engine::Ref<engine::Fsm>> FsmComponent;  // machines the tutorial drives
  std::vector<std::string> State;                      // state to switch each of them to
  std::vector<engine::Vec2> guidespos;                 // centre of each tutorial tap area (world)
  std::vector<engine::Vec2> subspos;                   // half size of each tutorial tap area

 private:
  friend class Tamber::TBSingleton<KRInstance>;
  KRInstance() = default;
};

}  // namespace lockwise
