#pragma once
// A scene sprite the player swipes to the right to send it away. It follows
// the pointer rightwards only, at most 4 units from where the press began;
// released more than 2.5 units to the right it flies out to x = 5.7 (faster
// the faster the last step was), otherwise it goes back. With two or more
// names in State, the machine FsmComponent is switched to the first at the
// start of the fly-out; to the last at its end. Pointer events come through
// the camera's 2D raycaster (the object needs a collider).

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/EventInterfaces.h"
#include "engine/math/Vec.h"
#include "engine/routine/Routine.h"
#include "lockwise/fsm/ILWFsmDriver.h"

namespace engine {
class Fsm;
}

namespace lockwise {

class VelMoveSprite : public engine::Component,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public ILWFsmDriver {
 public:
  static constexpr float kFollowLimit = 4;  // units right of the start
  static constexpr float kSendDistance = 2.5f;
  static constexpr float kAwayX = 5.7f;
  static constexpr float kBackSeconds = 0.1f;

  engine::Ref<engine::Fsm> FsmComponent;
  std::vector<std::string> State;
  float rootX = 0, rootY = 0;
  float curX = 0, oldX = 0;
  float speed = 0.01f;
  bool b = false;
  bool left = true;

  void Init();
  void StartMove();
  engine::Routine OnMove();
  void OnBack();
  // The pointer's world position at the object's own screen depth.
  engine::Vec3 MouseFollow() const;
  void ChangeState(const std::string& name);
  // Seconds of the fly-out from x at the last step's speed: 0.1 to 2.
  static float FlyOutSeconds(float x, float speed);

  void ForEachDrivenState(const Visit& visit) const override {
    for (const std::string& state : State) visit(FsmComponent.Get(), state);
  }

  void OnPointerDown(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& data) override;

 protected:
  void Update() override;
};

}  // namespace lockwise
