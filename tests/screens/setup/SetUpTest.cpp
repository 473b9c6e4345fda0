/*
 * Drives the settings panel the way a player does, through the HUD's menu button and touches on
 * the slider, and reads back what the panel did from its controller, the execute manager and the
 * save file. OpenWithMenu or ShowOpened has to come before DragSlider, which works on the view
 * that they bring up. Input advances with the frames, so the helpers run frames themselves, while
 * SaveRequested and Saved look at the state as it is at the call.
 */
#include "screens/setup/SetUpTest.h"

#include <gtest/gtest.h>

#include <any>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/Input.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Slider.h"
#include "framework/events/TBEventManager.h"
#include "framework/save/TBSaveData.h"
#include "framework/schedule/TBExecuteMgr.h"
#include "framework/ui/TBUIEvent.h"
#include "framework/ui/TBUIMananger.h"
#include "lockwise/progress/LWExecuteTag.h"
#include "lockwise/progress/LWUserDataManager.h"
#include "lockwise/progress/UserDataJson.h"
#include "lockwise/shared/LWUIConfig.h"
#include "screens/hud/GameUI.h"
#include "screens/setup/SetUpPanel.h"
#include "screens/setup/SetUpPanelCtrl.h"
#include "widgets/buttons/TBButtonScale.h"

namespace setuptest {

void SetUpTest::OpenWithMenu() {
  TapUI(hud()->MenuBtn->gameObject());
  ASSERT_NE(panel(), nullptr);
}

void SetUpTest::ShowOpened() {
  Raise(Tamber::TBUIEvent::UIShow, {std::any(lockwise::LWUIConfig::SetUpPanel)});
  ASSERT_NE(panel(), nullptr);
  Frames(20);  // 0.3 s at 1/60 s
}

void SetUpTest::DragSlider(float fraction) {
  engine::Slider* slider = panel()->SoundSlider.Get();
  ASSERT_NE(slider, nullptr);
  // The slider reads positions across its handle's sliding area.
  const auto* area = dynamic_cast<const engine::RectTransform*>(slider->handleRect()->parent());
  ASSERT_NE(area, nullptr);
  const engine::Rect bounds = engine::RectTransformUtility::ScreenBounds(*area, camera);
  const engine::Vec2 from = ScreenCentre(slider->handleRect()->gameObject());
  // With an area starting at x = 100 and 200 wide, 0.5 gives 200 and -0.2 gives 60, which is 40
  // left of the area. The y stays that of the handle, so the drag is purely horizontal.
  const engine::Vec2 to{bounds.x + fraction * bounds.width, from.y};
  engine::Input::InjectTouch(0, engine::TouchPhase::Began, from);
  Frames(1);
  constexpr int kSteps = 6;
  for (int i = 1; i <= kSteps; ++i) {
    // Runs from 1/6 to 6/6, so the last move already reaches the target and the release adds no
    // further movement. A frame after each touch lets it be handled before the next one is
    // injected.
    const float t = static_cast<float>(i) / kSteps;
    engine::Input::InjectTouch(0, engine::TouchPhase::Moved, {from.x + t * (to.x - from.x), from.y});
    Frames(1);
  }
  engine::Input::InjectTouch(0, engine::TouchPhase::Ended, to);
  Frames(1);
}

void SetUpTest::StopRecording() {
  // Takes this fixture off every event it listens to, so a later Record starts afresh instead of
  // adding to the old listeners.
  Tamber::TBEventManager::SP()->RemoveAllEvent(this);
  raised.clear();
}

bool SetUpTest::SaveRequested() {
  return Tamber::TBExecuteMgr::SP()->IsRaised(lockwise::LWExecuteTag::SaveUserData);
}

lockwise::UserData SetUpTest::Saved() {
  engine::Result<std::string> text =
      Tamber::TBSaveData::SP().ReadData(lockwise::LWUserDataManager::SP()->dataName());
  EXPECT_TRUE(text.ok()) << text.message();
  // The expectation above reports the failure but does not stop the function, so it returns here
  // before reading a text that is not there.
  if (!text.ok()) return {};
  engine::Result<lockwise::UserData> data = lockwise::UserDataFromJson(*text);
  EXPECT_TRUE(data.ok()) << data.message();
  return data.ok() ? *data : lockwise::UserData{};
}

lockwise::SetUpPanelCtrl* SetUpTest::setUp() const {
  return dynamic_cast<lockwise::SetUpPanelCtrl*>(
      Tamber::TBUIMananger::SP()->GetUICtrl(lockwise::LWUIConfig::SetUpPanel));
}

lockwise::SetUpPanel* SetUpTest::panel() const {
  lockwise::SetUpPanelCtrl* c = setUp();
  return c ? c->view() : nullptr;
}

}  // namespace setuptest
