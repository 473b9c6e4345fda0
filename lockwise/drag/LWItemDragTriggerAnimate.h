#pragma once
// Plays EnterAnimateName on the object's animator when the dragged item
// enters the first of its trigger areas, and ExitAnimateName when it leaves
// the last one (overlapping areas count once).

#include <string>

#include "engine/core/Ref.h"
#include "engine/physics2d/TriggerHandler2D.h"
#include "lockwise/drag/LWItemDragTriggerBase.h"

namespace engine {
class Animator;
}

namespace lockwise {

class LWItemDragTriggerAnimate : public LWItemDragTriggerBase, public engine::ITriggerHandler2D {
 public:
  std::string EnterAnimateName;
  std::string ExitAnimateName;

  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;

  int count() const { return m_Count; }

 private:
  void play(const std::string& state);

  engine::Ref<engine::Animator> m_Animator;
  int m_Count = 0;
};

}  // namespace lockwise
