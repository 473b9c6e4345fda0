/*
 * Polls for a touch that begins on the bookmark, then runs InitGuide to show the press and open
 * the level. The conversion to world units and the box test come from KRLevel1GuideCtrl's static
 * methods, so a change there affects this screen too. m_started is not cleared again, so one
 * object starts the level at most once.
 */
#include "screens/guide/KRSSGuide.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/routine/RoutineSet.h"
#include "lockwise/level/LevelManager.h"
#include "lockwise/progress/LWUserDataManager.h"
#include "lockwise/shared/KRInstance.h"
#include "screens/guide/KRLevel1GuideCtrl.h"
#include "screens/stage/Bookmark.h"

namespace lockwise {

namespace {
constexpr float kPressSeconds = 0.3f;
}

void KRSSGuide::Awake() {
  if (LWUserDataManager::SP()->IsGuide()) {
    engine::World::Get().Destroy(gameObject());
    return;
  }
  pos = {-1.81f, 1.73f};
}

void KRSSGuide::Update() {
  if (m_started || engine::Input::touchCount() == 0 ||
      engine::Input::GetTouch(0).phase != engine::TouchPhase::Began)
    return;
  // The order matters: onClickPoint fills m_ClickPoint, which the box test then reads.
  if (!onClickPoint() || !PosContain(pos, m_ClickPoint)) return;
  // One level start per tap, however long the pressed look lasts.
  m_started = true;
  engine::RoutineSet::Of(*this).Start(InitGuide(), "InitGuide");
}

bool KRSSGuide::onClickPoint() {
  const std::optional<engine::Vec2> p = KRLevel1GuideCtrl::onClickPoint();
  if (p) m_ClickPoint = *p;
  return p.has_value();
}

bool KRSSGuide::PosContain(engine::Vec2 center, engine::Vec2 point) {
  // Around the default pos this accepts x -2.31 to -1.31 and y 1.23 to 2.23.
  return KRLevel1GuideCtrl::PosContain(center, point, {0.5f, 0.5f});
}

engine::Routine KRSSGuide::InitGuide() {
  KRInstance::SP()->curGPosCount += 1;
  // Without a bookmark the pressed look is skipped, but the level still opens.
  if (Bookmark* bookmark = Level1.Get()) {
    // The book would start the level on the release of this same tap.
    bookmark->OnSelectedHanld = bookmark->OnChangeNowItem;
    if (const engine::GameObject* go = bookmark->gameObject(); go->childCount() > 0)
      go->GetChild(0)->transform()->SetLocalScale({0.9f, 0.9f, 1});
  }
  co_await engine::WaitForSeconds{kPressSeconds};
  LevelManager::SP()->CreateLevel("s1");
}

}  // namespace lockwise
