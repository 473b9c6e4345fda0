/*
 * Turns a rightward drag into a throw. OnPointerDown records the start through Init, Update runs
 * StartMove on each frame while b is set, and OnPointerUp chooses OnBack or OnMove by the value of
 * left. StartMove leaves behind the two values the release depends on: left, and speed, which is a
 * distance per frame, not per second.
 */
#include "screens/components/VelMoveSprite.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/fsm/Fsm.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/routine/RoutineSet.h"
#include "engine/tween/Tween.h"

namespace lockwise {

void VelMoveSprite::Init() {
  b = false;
  left = true;
  const engine::Vec3 p = transform()->position();
  rootX = p.x;
  rootY = p.y;
  oldX = rootX;
}

engine::Vec3 VelMoveSprite::MouseFollow() const {
  const engine::Vec3 here = transform()->position();
  const engine::Camera* cam = engine::Camera::main();
  if (!cam) return here;
  // A touch where there is one (the game is written for touch), else the mouse.
  const engine::Vec2 screen =
      engine::Input::touchCount() > 0 ? engine::Input::GetTouch(0).position : engine::Input::mousePosition();
  const float depth = cam->WorldToScreenPoint(here).z;
  return cam->ScreenToWorldPoint({screen.x, screen.y, depth});
}

void VelMoveSprite::StartMove() {
  const engine::Vec3 p = MouseFollow();
  curX = p.x;
  // Reset on each frame, so a finger that rests before the release leaves the minimum and a slow
  // fly-out.
  speed = 0.01f;
  if (curX > oldX && curX < rootX + kFollowLimit) {
    speed = std::max(curX - oldX, 0.01f);
    transform()->SetPosition({curX, rootY, 0});
    oldX = curX;
  }
  // Stays false until the next press runs Init: moving the pointer back left does not undo it.
  if (curX > rootX + kSendDistance) left = false;
}

void VelMoveSprite::Update() {
  if (b) StartMove();
}

void VelMoveSprite::OnPointerDown(engine::PointerEventData&) {
  Init();
  b = true;
}

void VelMoveSprite::OnPointerUp(engine::PointerEventData&) {
  // An up without a down of its own (a press that began elsewhere) does nothing.
  if (!b) return;
  b = false;
  if (left)
    OnBack();
  else
    engine::RoutineSet::Of(*this).Start(OnMove(), "OnMove");
}

void VelMoveSprite::OnBack() { engine::Tweens::Move(*transform(), {rootX, rootY, 0}, kBackSeconds); }

float VelMoveSprite::FlyOutSeconds(float x, float speed) {
  // From x = 3 with a last step of 0.1 this is 2.7 / 2.5 = 1.08 seconds; with the minimum step of
  // 0.01 it would be 10.8 and is cut to 2.
  return std::clamp((kAwayX - x) / (speed * 25), 0.1f, 2.0f);
}

engine::Routine VelMoveSprite::OnMove() {
  if (State.size() > 1) ChangeState(State.front());
  const float d = FlyOutSeconds(transform()->position().x, speed);
  engine::Tweens::Move(*transform(), {kAwayX, rootY, 0}, d);
  co_await engine::WaitForSeconds{d};
  // A single name is switched to here, with no switch at the start.
  if (!State.empty()) ChangeState(State.back());
}

void VelMoveSprite::ChangeState(const std::string& name) {
  if (engine::Fsm* fsm = FsmComponent.Get()) fsm->SwitchState(name);
}

}  // namespace lockwise
