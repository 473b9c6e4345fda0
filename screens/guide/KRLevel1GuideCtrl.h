#pragma once
// Runs the tutorial's four steps inside the first level, on the guide panel's
// root next to its view. Each step waits for the first touch to begin inside
// its tap area (world units, KRInstance::guidespos/subspos):
//   1. switches machine 0 to its state and shows the bag highlight;
//   2. hides the highlight and shows the item picture;
//   3. starts the drag: the picture follows the finger inside the follow
//      area; dropped on the target, machine 1 switches; dropped short, the
//      picture snaps back and the step waits for a new tap;
//   4. switches machine 2 and ends the tutorial (saved, panel hidden).
// Game time stands still while the panel shows: every wait here is on the
// real clock or on frames.

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/EventInterfaces.h"
#include "engine/math/Vec.h"
#include "engine/routine/Routine.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace lockwise {

class KRLevel1GuideCtrl : public engine::Component,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler {
 public:
  engine::Ref<engine::GameObject> m_bag;
  engine::Ref<engine::RectTransform> m_daoju;
  std::vector<engine::Ref<engine::RectTransform>> shouPos;
  engine::Ref<engine::RectTransform> m_canvas;
  float CanvasSize = 0;
  engine::Vec2 listPos;
  engine::Vec2 subPos;
  bool lv3OnMove = false;
  bool next = false;
  bool _onPointerDown = false;

  int m_Count() const;
  void SetM_Count(int count);

  void InitGuide();
  engine::Routine NextPos();
  engine::Routine OnLv3Move();
  void HideTrue();
  float adjCanvas();
  // The first touch in world units, if there is one.
  static std::optional<engine::Vec2> onClickPoint();
  static bool PosContain(engine::Vec2 center, engine::Vec2 point, engine::Vec2 halfSize);

  void OnPointerDown(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& data) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  void ShowHand(int index, bool shown) const;
  void SwitchMachine(size_t index) const;
  void UseArea(int step);
  void ShowDragLook(bool dragging) const;

  // A drop on the target is being completed: taps wait for the next step.
  bool m_dropPending = false;
};

}  // namespace lockwise
