// The bag in the shipped game: the real launch over the demo room, the HUD
// from the "GameUI" resource with its bag strip, the shipped tables and item
// atlas; a pick-up announced over the HUD, confirmed with a tap, lands in the
// strip.

#include <gtest/gtest.h>

#include <any>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/loop/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/director/TBDirector.h"
#include "framework/events/TBEventManager.h"
#include "framework/save/SaveTestFolder.h"
#include "framework/ui/TBUIEvent.h"
#include "framework/ui/TBUIMananger.h"
#include "lockwise/bag/BagItem.h"
#include "lockwise/bag/BagItemPanel.h"
#include "lockwise/bag/BagItemPanelCtrl.h"
#include "lockwise/bag/BagPanelCtrl.h"
#include "lockwise/fsm/LWEvent.h"
#include "lockwise/shared/LWUIConfig.h"
#include "support/DirectorRun.h"
#include "support/EngineTest.h"
#include "support/GameRun.h"
#include "support/HeadlessEngine.h"
#include "widgets/buttons/TBButtonScale.h"

namespace lockwise {
namespace {

// Drives the bag from start-up to a filled slot through events and taps alone. SetUp starts the
// engine and raises the event that shows the HUD; the test then raises a pick-up, taps the panel's
// button and reads the slot back. Frames are run after each of these steps, because the checks
// read what the engine has made of them by then.
class BagInHudTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(testsupport::PrepareGame());
    eng = testsupport::MakeGameEngine(320, 568);
    const engine::Status started = eng->Start("FsmRoom");
    ASSERT_TRUE(started.ok()) << started.message();
    Tamber::TBEventManager::SP()->ExecuteEvent(Tamber::TBUIEvent::UIShow, {std::any(LWUIConfig::GameUI)});
    testsupport::RunFrames(*eng, 2);
  }
  void TearDown() override {
    testsupport::StopGame(eng);
    EngineTest::TearDown();
  }

  // Null when the controller found under `uiid` is not a `Ctrl`, since the cast is checked at run
  // time.
  template <class Ctrl>
  static Ctrl* ctrl(int uiid) {
    return dynamic_cast<Ctrl*>(Tamber::TBUIMananger::SP()->GetUICtrl(uiid));
  }
  // `go` must be a UI object: the cast to RectTransform is unchecked. The tap lands at the centre
  // of its bounds as the main camera projects them.
  void TapOn(const engine::GameObject* go) {
    const auto* rect = static_cast<const engine::RectTransform*>(go->transform());
    testsupport::Tap(
        *eng,
        engine::RectTransformUtility::ScreenBounds(*rect, Tamber::TBDirector::SP()->MainCamera()).center());
  }

  savetest::SaveTestFolder folder;
  // Declared after `folder`, so an engine still held here is destroyed before the folder is.
  std::unique_ptr<engine::Engine> eng;
};

TEST_F(BagInHudTest, APickedUpCoinIsAnnouncedOverTheHudAndLandsInItsStrip) {
  BagPanelCtrl* bag = ctrl<BagPanelCtrl>(LWUIConfig::BagPanel);
  ASSERT_NE(bag, nullptr);
  ASSERT_NE(bag->view(), nullptr) << "the HUD's strip links itself to the bag";

  // The same id, 502, finds the slot below.
  Tamber::TBEventManager::SP()->ExecuteEvent(LWEvent::PickUpItem, {std::any(502)});
  testsupport::RunFrames(*eng, 30);
  BagItemPanel* panel = ctrl<BagItemPanelCtrl>(LWUIConfig::BagItemPanel)->view();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->transform()->parent(), bag->view()->transform()->parent()->parent())
      << "the panel sits in the HUD's root, not on a canvas of its own";
  TapOn(panel->okBtn->gameObject());
  testsupport::RunFrames(*eng, 1);

  BagItem* slot = bag->Slot(502);
  ASSERT_NE(slot, nullptr);
  EXPECT_TRUE(slot->gameObject()->activeInHierarchy());
  EXPECT_NE(slot->m_Image->sprite(), nullptr);
  // `panel` is read again after the tap, so confirming must hide the panel's object, not destroy
  // it.
  EXPECT_FALSE(panel->gameObject()->activeSelf());
}

}  // namespace
}  // namespace lockwise
