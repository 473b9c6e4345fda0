/*
 * Advances a step counter kept in KRInstance as taps land in the current area. Update tests a new
 * touch against listPos and subPos and calls InitGuide, which acts for the step and starts NextPos
 * to move the hand and the area on. Step 3 differs: it sets lv3OnMove, Update then starts
 * OnLv3Move on each frame, and that routine starts NextPos itself once the item reaches the
 * target. The shared tables must be filled before Start, which shifts entry 3 by the canvas
 * offset.
 */
#include "screens/guide/KRLevel1GuideCtrl.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/fsm/Fsm.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/routine/RoutineSet.h"
#include "engine/ui/Canvas.h"
#include "framework/director/TBDirector.h"
#include "lockwise/fsm/LWHelpUtils.h"
#include "lockwise/progress/LWUserDataManager.h"
#include "lockwise/shared/KRInstance.h"
#include "screens/guide/GuidePanel.h"
#include "widgets/layout/TBCanvasMatch.h"

namespace lockwise {

namespace {

// Canvas units: the design height, and how many make one world unit of the
// camera's half height.
constexpr float kDesignHeight = 1280;
constexpr float kCanvasPerWorld = 200;
constexpr engine::Vec2 kTarget{2.82f, -1.12f};
constexpr engine::Vec2 kTargetHalf{0.4f, 0.4f};
// Highest index into guidespos and subspos, which KRGuideScene fills with five entries each.
constexpr int kLastStep = 4;

engine::Camera* MainCamera() {
  if (Tamber::TBDirector* d = Tamber::TBDirector::SP())
    if (engine::Camera* c = d->MainCamera()) return c;
  return engine::Camera::main();
}

void SetShown(engine::GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}

engine::Vec2 XY(engine::Vec3 v) { return {v.x, v.y}; }

}  // namespace

int KRLevel1GuideCtrl::m_Count() const { return KRInstance::SP()->curGPosCount; }

void KRLevel1GuideCtrl::SetM_Count(int count) { KRInstance::SP()->curGPosCount = count; }

void KRLevel1GuideCtrl::Start() {
  // The counter is shared and KRSSGuide has already raised it, so it is set outright rather than
  // counted up from its old value.
  SetM_Count(1);
  SetShown(m_bag.Get(), false);
  if (engine::RectTransform* item = m_daoju.Get()) SetShown(item->gameObject(), false);
  for (size_t i = 0; i < shouPos.size(); ++i) ShowHand(static_cast<int>(i), false);
  ShowHand(0, true);
  UseArea(1);
  CanvasSize = adjCanvas();
  std::vector<engine::Vec2>& areas = KRInstance::SP()->guidespos;
  // Shifting the shared entry in place does not add up over several visits, because KRGuideScene
  // refills the table when the level's scene wakes.
  if (areas.size() > 3) areas[3] = {0, areas[3].y - CanvasSize};
}

float KRLevel1GuideCtrl::adjCanvas() {
  engine::GameObject* parent = gameObject()->parent();
  m_canvas = parent ? dynamic_cast<engine::RectTransform*>(parent->transform()) : nullptr;
  const engine::RectTransform* canvas = m_canvas.Get();
  if (!canvas) return 0;
  // In the first frame of the run the canvas may not be fitted to the screen
  // yet (that happens in its late update): fit it now.
  if (auto* root = parent->GetComponent<engine::Canvas>()) {
    if (auto* match = parent->GetComponent<Tamber::TBCanvasMatch>()) match->Apply();
    root->UpdateRootPlacement();
  }
  // A canvas 1480 high gives 200 / 200 = 1 world unit, which moves the step 3 area from y = -4.95
  // to -5.95. A difference within 0.01 counts as none.
  const float d = canvas->rect().height - kDesignHeight;
  return (d < -0.01f || d > 0.01f) ? d / kCanvasPerWorld : 0;
}

void KRLevel1GuideCtrl::Update() {
  if (!m_dropPending && engine::Input::touchCount() > 0 &&
      engine::Input::GetTouch(0).phase == engine::TouchPhase::Began)
    if (const std::optional<engine::Vec2> p = onClickPoint(); p && PosContain(listPos, *p, subPos))
      InitGuide();
  // Each run handles one frame of the drag. The drop branch is the one that waits, and it clears
  // lv3OnMove first so that no further run starts meanwhile.
  if (lv3OnMove) engine::RoutineSet::Of(*this).Start(OnLv3Move(), "OnLv3Move");
}

void KRLevel1GuideCtrl::InitGuide() {
  switch (m_Count()) {
    case 1:
      SwitchMachine(0);
      SetShown(m_bag.Get(), true);
      next = true;
      break;
    case 2:
      SetShown(m_bag.Get(), false);
      if (engine::RectTransform* item = m_daoju.Get()) SetShown(item->gameObject(), true);
      next = true;
      break;
    case 3:
      // Leaves without NextPos: the step is not done until the item reaches the target, and
      // OnLv3Move moves on from there.
      lv3OnMove = true;
      next = false;
      return;
    case 4:
      SwitchMachine(2);
      next = true;
      HideTrue();
      return;
    default:
      return;
  }
  engine::RoutineSet::Of(*this).Start(NextPos(), "NextPos");
}

engine::Routine KRLevel1GuideCtrl::NextPos() {
  next = false;
  // Hands are numbered from 0 and steps from 1, so going from step 1 to 2 hides shouPos[0] and
  // shows shouPos[1]. The area tables are indexed by the step itself.
  ShowHand(m_Count() - 1, false);
  SetM_Count(m_Count() + 1);
  co_await engine::NextFrame{};
  UseArea(m_Count());
  ShowHand(m_Count() - 1, true);
}

engine::Routine KRLevel1GuideCtrl::OnLv3Move() {
  const float c = CanvasSize;
  engine::RectTransform* item = m_daoju.Get();
  if (!item) {
    // Without this, Update would start a useless run on every frame.
    lv3OnMove = false;
    co_return;
  }
  const std::optional<engine::Vec2> p = onClickPoint();
  // With c = 0 the area spans x 0 to 3.32 and y -4.5 to -0.62. With c = 1 the top stays at -0.62
  // and the bottom drops to -6.5, so the area reaches down to the lowered bag and still covers the
  // whole target.
  if (p && _onPointerDown && PosContain({1.66f, -2.56f - c}, *p, {1.66f, c + 1.94f})) {
    item->SetPosition({p->x, p->y, item->position().z});
    ShowDragLook(true);
  }
  // Tests the item, not the finger, and does not wait for a release: the step completes as soon as
  // the item's position is within x 2.42 to 3.22 and y -1.52 to -0.72.
  if (PosContain(kTarget, XY(item->position()), kTargetHalf)) {
    SetShown(item->gameObject(), false);
    lv3OnMove = false;
    m_dropPending = true;
    co_await engine::WaitForSecondsRealtime{0.5f};
    SwitchMachine(1);
    engine::RoutineSet::Of(*this).Start(NextPos(), "NextPos");
    // NextPos raises the counter first and changes the tap area a frame later. Taps stay blocked
    // over that frame, or one in the old step 3 area could count as step 4.
    co_await engine::NextFrame{};
    m_dropPending = false;
    co_return;
  }
  if (!_onPointerDown) {
    // Dropped short of the target: back to the bag until the next tap there.
    item->SetPosition({listPos.x, listPos.y, item->position().z});
    ShowDragLook(false);
    lv3OnMove = false;
    // Clears the release just handled, so that the next drag's first run does not take it for a
    // new one and end at once.
    _onPointerDown = true;
  }
}

void KRLevel1GuideCtrl::HideTrue() {
  // With the counter at 0, further taps fall into InitGuide's default case and do nothing.
  SetM_Count(0);
  // Set before the view closes and the scene goes: KRGuideScene::OnDestroy reads it and then
  // leaves the counter and the panel alone.
  LWUserDataManager::SP()->SetIsGuide(true);
  if (GuidePanel* view = gameObject()->GetComponent<GuidePanel>()) view->CloseView();
}

std::optional<engine::Vec2> KRLevel1GuideCtrl::onClickPoint() {
  if (engine::Input::touchCount() == 0) return std::nullopt;
  const engine::Camera* camera = MainCamera();
  if (!camera) return std::nullopt;
  const engine::Vec2 screen = engine::Input::GetTouch(0).position;
  return XY(camera->ScreenToWorldPoint({screen.x, screen.y, 0}));
}

bool KRLevel1GuideCtrl::PosContain(engine::Vec2 center, engine::Vec2 point, engine::Vec2 halfSize) {
  // Edges count as inside. Step 1's area, centre (3.2, -0.7) and half size (1, 1), takes x 2.2 to
  // 4.2 and y -1.7 to 0.3.
  return std::fabs(point.x - center.x) <= halfSize.x && std::fabs(point.y - center.y) <= halfSize.y;
}

void KRLevel1GuideCtrl::OnPointerDown(engine::PointerEventData&) { _onPointerDown = true; }

void KRLevel1GuideCtrl::OnPointerUp(engine::PointerEventData&) { _onPointerDown = false; }

void KRLevel1GuideCtrl::ShowHand(int index, bool shown) const {
  if (index < 0 || static_cast<size_t>(index) >= shouPos.size()) return;
  if (engine::RectTransform* hand = shouPos[static_cast<size_t>(index)].Get())
    SetShown(hand->gameObject(), shown);
}

// Works on step 3's hand, whose child 0 is the resting look and child 1 the dragging look. With
// fewer than two children nothing changes.
void KRLevel1GuideCtrl::ShowDragLook(bool dragging) const {
  if (shouPos.size() < 3) return;
  const engine::RectTransform* hand = shouPos[2].Get();
  if (!hand || hand->gameObject()->childCount() < 2) return;
  SetShown(hand->gameObject()->GetChild(0), !dragging);
  SetShown(hand->gameObject()->GetChild(1), dragging);
}

void KRLevel1GuideCtrl::SwitchMachine(size_t index) const {
  const KRInstance* shared = KRInstance::SP();
  // A machine needs an entry in both lists. If either is short the switch is skipped, but the
  // tutorial still goes on.
  if (index >= shared->FsmComponent.size() || index >= shared->State.size()) return;
  LWHelpUtils::ChangeFSMState(shared->FsmComponent[index].Get(), shared->State[index]);
}

void KRLevel1GuideCtrl::UseArea(int step) {
  const KRInstance* shared = KRInstance::SP();
  if (step < 0 || step > kLastStep) return;
  const auto i = static_cast<size_t>(step);
  // A missing entry leaves the previous step's centre or size in place.
  if (i < shared->guidespos.size()) listPos = shared->guidespos[i];
  if (i < shared->subspos.size()) subPos = shared->subspos[i];
}

}  // namespace lockwise
