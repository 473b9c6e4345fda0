// The UiKit content scene, loaded from its file and played with taps and
// drags: designer-bound button call, toggle, slider and scroll view.

#include "engine/content/SceneManager.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "support/EngineTest.h"
#include "support/HeadlessEngine.h"

namespace {

class UiKitSceneTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(engine::SortingLayers::LoadFromResources().ok());
    // Half the scene's reference size: its scaler halves the canvas, so the
    // points below are half the layout's figures.
    eng = testsupport::MakeHeadlessEngine(320, 568);
    const engine::Status s = eng->Start("UiKit");
    ASSERT_TRUE(s.ok()) << s.message();
    testsupport::RunFrames(*eng, 2);
  }
  template <class T>
  T* Find(const char* path) {
    engine::GameObject* canvas = engine::World::Get().Find("Canvas");
    engine::GameObject* go = canvas ? canvas->FindChild(path) : nullptr;
    return go ? go->GetComponent<T>() : nullptr;
  }
  void Tap(engine::Vec2 p) {
    engine::Input::InjectTouch(0, engine::TouchPhase::Began, p);
    testsupport::RunFrames(*eng, 1);
    engine::Input::InjectTouch(0, engine::TouchPhase::Ended, p);
    testsupport::RunFrames(*eng, 2);
  }
  std::unique_ptr<engine::Engine> eng;
};

TEST_F(UiKitSceneTest, ControlsRespondToTaps) {
  auto* status = Find<engine::Text>("Panel/Status");
  auto* toggle = Find<engine::Toggle>("Panel/Toggle");
  auto* slider = Find<engine::Slider>("Panel/Slider");
  ASSERT_TRUE(status && toggle && slider);
  EXPECT_TRUE(toggle->isOn());
  EXPECT_FLOAT_EQ(slider->value(), 0.6f);

  Tap({160, 330});  // the button: its click calls Text.SetText on the status
  EXPECT_EQ(status->text(), "The door is open");
  Tap({99, 261});  // the check box
  EXPECT_FALSE(toggle->isOn());
  Tap({107.5f, 221});  // a quarter along the slider's handle area
  EXPECT_NEAR(slider->value(), 0.25f, 0.01f);
}

TEST_F(UiKitSceneTest, ScrollViewScrollsItsItems) {
  auto* scroll = Find<engine::ScrollRect>("Panel/Scroll View");
  ASSERT_NE(scroll, nullptr);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 0.01f);
  engine::Input::InjectTouch(0, engine::TouchPhase::Began, {150, 75});
  testsupport::RunFrames(*eng, 1);
  for (int i = 1; i <= 6; ++i) {
    engine::Input::InjectTouch(0, engine::TouchPhase::Moved, {150, 75 + 15.0f * i});
    testsupport::RunFrames(*eng, 1);
  }
  engine::Input::InjectTouch(0, engine::TouchPhase::Ended, {150, 165});
  testsupport::RunFrames(*eng, 10);
  EXPECT_LT(scroll->verticalNormalizedPosition(), 0.9f);
  EXPECT_GT(scroll->content()->anchoredPosition().y, 100);  // canvas units
}

}  // namespace
