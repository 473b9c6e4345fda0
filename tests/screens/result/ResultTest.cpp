/*
 * Puts the result panels on a running game and replaces the two services that would leave it:
 * level loads go into a list of strings and advert requests into a recorder. EndLevel drives a
 * panel purely through events, in the order the panel depends on, and the accessors then reach its
 * view through the UI manager and its controller. They give null while there is no such
 * controller, so tests check the view before using it. SetUp has to run the HUD's start-up first,
 * because the level manager and the adverts are set up again on top of it.
 */
#include "screens/result/ResultTest.h"

#include <any>

#include "engine/audio/AudioSource.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "framework/audio/TBAudioManager.h"
#include "framework/audio/TBBaseAudio.h"
#include "framework/events/TBEventManager.h"
#include "framework/ui/TBUIEvent.h"
#include "framework/ui/TBUIMananger.h"
#include "framework/ui/TBUIViewCtrl.h"
#include "lockwise/fsm/LWEvent.h"
#include "lockwise/level/LevelManager.h"
#include "lockwise/shared/LWUIConfig.h"
#include "screens/result/GameLosePanelCtrl.h"
#include "screens/result/GameWinPanelCtrl.h"
#include "services/gameads/LWADSManager.h"

namespace resulttest {

namespace {
// The level is looked up at the moment of the load, so an entry reads for example "reset s3". With
// no current level it reads "reset (none)" instead of following a null pointer.
std::string CurrentLevel() {
  const lockwise::LevelVo* level = lockwise::LevelManager::SP()->CurLevelVo();
  return level ? level->ID : "(none)";
}
}  // namespace

void RecordLoads::CreateLevel() { m_loads.push_back("create " + CurrentLevel()); }

void RecordLoads::ResetLevel() { m_loads.push_back("reset " + CurrentLevel()); }

void AdsRecorder::ShowBanner(const std::string& id, engine::Vec2 pos, const engine::Camera* cam) {
  shown[id] = true;
  at[id] = pos;
  camera = cam;
}

void ResultTest::SetUp() {
  HudTest::SetUp();
  overlay =
      std::make_unique<testsupport::ResourceOverlay>(LOCKWISE_RESOURCE_DIR, LOCKWISE_TEST_DATA_DIR "/result");
  // The command keeps a reference to this fixture's list, not a copy, so tests may read or clear
  // `loads` at any time, but the command must not be called once the fixture is gone.
  lockwise::LevelManager::SP()->Init(std::make_unique<RecordLoads>(loads));
  rec = std::make_shared<AdsRecorder>();
  lockwise::LWADSManager::Init(rec);
}

void ResultTest::TearDown() {
  overlay.reset();
  HudTest::TearDown();
}

int ResultTest::Id(Panel panel) {
  return panel == Panel::Win ? lockwise::LWUIConfig::GameWinPanel : lockwise::LWUIConfig::GameLosePanel;
}

const char* ResultTest::Name(Panel panel) { return panel == Panel::Win ? "win" : "lose"; }

// The order matters: the picture has to be waiting as user data before UIShow, since the panel
// takes it while opening. For Win with a picture the events are GameTouchBan, LevelWin,
// UIUserData, UIShow, GameOver; for Lose without one, LevelWin and UIUserData are left out.
void ResultTest::EndLevel(Panel panel, std::shared_ptr<engine::Sprite> picture) {
  Raise(lockwise::LWEvent::GameTouchBan, {std::any(false)});
  if (panel == Panel::Win) Raise(lockwise::LWEvent::LevelWin);
  if (picture) Raise(Tamber::TBUIEvent::UIUserData, {std::any(Id(panel)), std::any(picture)});
  Raise(Tamber::TBUIEvent::UIShow, {std::any(Id(panel))});
  Raise(lockwise::LWEvent::GameOver);
}

void ResultTest::VideoEnds(bool watched) {
  Raise(lockwise::LWADSManager::RewardedVideoOver_ADS, {std::any(watched)});
}

std::shared_ptr<engine::Sprite> ResultTest::Picture() {
  return engine::Resources::Load<engine::Sprite>("Sprites/FsmRoom/door_open");
}

Tamber::TBUIViewCtrl* ResultTest::PanelCtrl(Panel panel) const {
  return dynamic_cast<Tamber::TBUIViewCtrl*>(Tamber::TBUIMananger::SP()->GetUICtrl(Id(panel)));
}

lockwise::ResultPanel* ResultTest::View(Panel panel) const {
  if (panel == Panel::Win) return win();
  return lose();
}

lockwise::GameWinPanel* ResultTest::win() const {
  auto* c = dynamic_cast<lockwise::GameWinPanelCtrl*>(PanelCtrl(Panel::Win));
  return c ? c->view() : nullptr;
}

lockwise::GameLosePanel* ResultTest::lose() const {
  auto* c = dynamic_cast<lockwise::GameLosePanelCtrl*>(PanelCtrl(Panel::Lose));
  return c ? c->view() : nullptr;
}

// Walks the audio manager's linked list from its head. Clips are compared by pointer, so the
// caller must pass the very clip object the panel plays, not another one with the same content.
int ResultTest::Playing(const std::shared_ptr<engine::AudioClip>& clip) {
  int n = 0;
  for (const Tamber::TBBaseAudio* s = Tamber::TBAudioManager::SP()->head(); s; s = s->Next)
    if (s->source() && s->source()->clip() == clip && s->IsPlaying()) ++n;
  return n;
}

}  // namespace resulttest
