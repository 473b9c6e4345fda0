/*
 * Starts the whole game for a HUD test, drives it with taps and events, and records what the event
 * manager delivers. Set-up runs from the engine through the level to the HUD and last the advert
 * adapter, and tear-down lets go of the adapter and listeners before the game stops. Taps turn an
 * object or world point into screen pixels and go in through the engine's input. Recorded events
 * collect in `raised`, which the query methods filter.
 */
#include "screens/hud/HudTest.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/director/TBDirector.h"
#include "framework/events/TBEventManager.h"
#include "framework/ui/TBUIEvent.h"
#include "framework/ui/TBUIMananger.h"
#include "lockwise/level/LevelManager.h"
#include "lockwise/shared/LWUIConfig.h"
#include "screens/hud/GameUICtrl.h"
#include "services/gameads/AdsUtils.h"
#include "services/gameads/LWADSManager.h"
#include "support/GameRun.h"
#include "support/HeadlessEngine.h"

namespace hudtest {

void HudTest::SetUp() {
  EngineTest::SetUp();
  ASSERT_TRUE(testsupport::PrepareGame());
  eng = testsupport::MakeGameEngine(320, 568);
  const engine::Status started = eng->Start("FsmRoom");
  ASSERT_TRUE(started.ok()) << started.message();
  camera = Tamber::TBDirector::SP()->MainCamera();
  ASSERT_NE(camera, nullptr);
  // Must come before EnterLevel: this command does nothing when a level is created, which keeps
  // the room loaded.
  lockwise::LevelManager::SP()->Init(std::make_unique<StayInRoom>());
  EnterLevel("s1");
  // As a level scene does: the HUD first, so it hears the room's first stage.
  ShowHud();
  ASSERT_NE(hud(), nullptr);
  // Past the adverts' start-up (0.1 s); then videos are the test's.
  Frames(12);
  // The fixture keeps its own reference, so a test can read how many videos were asked for.
  ads = std::make_shared<VideoAdapter>();
  lockwise::LWADSManager::Init(ads);
}

void HudTest::TearDown() {
  lockwise::LWADSManager::Init(nullptr);
  lockwise::AdsUtils::SP()->Reset();
  // The recording lambdas hold `this`, so they are removed while the fixture is alive. The manager
  // may be null, for instance if set-up failed early.
  if (Tamber::TBEventManager* events = Tamber::TBEventManager::SP()) events->RemoveAllEvent(this);
  testsupport::StopGame(eng);
  EngineTest::TearDown();
}

void HudTest::Frames(int n) { testsupport::RunFrames(*eng, n); }

engine::Vec2 HudTest::ScreenCentre(const engine::GameObject* go) const {
  const auto* rect = dynamic_cast<const engine::RectTransform*>(go->transform());
  EXPECT_NE(rect, nullptr) << go->name() << " is no UI object";
  // An object without a RectTransform fails the test but does not stop it; the origin is returned
  // in its place.
  return rect ? engine::RectTransformUtility::ScreenBounds(*rect, camera).center() : engine::Vec2{};
}

void HudTest::TapUI(const engine::GameObject* go) {
  const engine::Status s = testsupport::TapScreen(*eng, ScreenCentre(go));
  ASSERT_TRUE(s.ok()) << s.message();
}

void HudTest::TapWorld(engine::Vec3 world) {
  const engine::Vec3 at = camera->WorldToScreenPoint(world);
  const engine::Status s = testsupport::TapScreen(*eng, {at.x, at.y});
  ASSERT_TRUE(s.ok()) << s.message();
}

void HudTest::Raise(const std::string& tag, Tamber::TBEventArgs args) {
  Tamber::TBEventManager::SP()->ExecuteEvent(tag, args);
}

void HudTest::ShowHud() { Raise(Tamber::TBUIEvent::UIShow, {std::any(lockwise::LWUIConfig::GameUI)}); }

void HudTest::DestroyHud() { Raise(Tamber::TBUIEvent::UIDestory, {std::any(lockwise::LWUIConfig::GameUI)}); }

void HudTest::EnterLevel(const char* levelID) { lockwise::LevelManager::SP()->CreateLevel(levelID); }

void HudTest::Record(std::initializer_list<const char*> tags, std::function<void(const Raised&)> also) {
  for (const char* tag : tags)
    Tamber::TBEventManager::SP()->AddEvent(
        tag,
        [this, also](const std::string& t, const Tamber::TBEventArgs& args) {
          // The tag and arguments are copied, so they can be read after the event is over. `also`
          // runs after the entry is stored, so it already finds its own event through RaisedOf.
          raised.push_back({t, args});
          if (also) also(raised.back());
        },
        this);
}

std::vector<Raised> HudTest::RaisedOf(const std::string& tag) const {
  std::vector<Raised> out;
  for (const Raised& r : raised)
    if (r.tag == tag) out.push_back(r);
  return out;
}

std::vector<int> HudTest::Shown() const {
  std::vector<int> ids;
  // Only neighbouring repeats are merged: shows of 3, 3, 5, 3 give 3, 5, 3, so a panel opened
  // again later still counts.
  for (const Raised& r : RaisedOf(Tamber::TBUIEvent::UIShow))
    if (ids.empty() || ids.back() != r.Int(0)) ids.push_back(r.Int(0));
  return ids;
}

lockwise::GameUICtrl* HudTest::ctrl() const {
  return dynamic_cast<lockwise::GameUICtrl*>(
      Tamber::TBUIMananger::SP()->GetUICtrl(lockwise::LWUIConfig::GameUI));
}

lockwise::GameUI* HudTest::hud() const {
  lockwise::GameUICtrl* c = ctrl();
  // Null without a controller; otherwise the view it holds at this moment, so ask again after the
  // HUD is shown or destroyed.
  return c ? c->view() : nullptr;
}

}  // namespace hudtest
