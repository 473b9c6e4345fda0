// The widgets demo scene, played through injected touches: its buttons,
// toggle, slider, paged view and the chest that listens for taps.

#include <gtest/gtest.h>

#include "PointerTest.h"
#include "engine/content/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "widgets/buttons/TBButtonScale.h"
#include "widgets/buttons/TBButtonToggle.h"
#include "widgets/buttons/TBListenerRelay.h"
#include "widgets/pageview/TBPageView.h"

namespace pointertest {
namespace {

// Runs the real demo scene on top of the pointer fixture. Objects are looked up by name, so
// renaming one in the scene breaks the test that uses it.
class WidgetsDemoTest : public PointerTest {
 protected:
  void SetUp() override {
    PointerTest::SetUp();
    // The base set-up points the resource root at a temporary directory. The root is switched and
    // the cache cleared before loading, so nothing cached from there can stand in for the demo's
    // own resources.
    engine::Resources::SetRoot(LOCKWISE_RESOURCE_DIR);
    engine::Resources::ClearCache();
    const engine::Status loaded = engine::SceneManager::LoadSceneNow("WidgetsDemo");
    ASSERT_TRUE(loaded.ok()) << loaded.message();
    // The base class stored the camera of its own scene. The position helpers need the main camera
    // of the scene just loaded.
    camera = Tamber::TBDirector::SP()->MainCamera();
    Frames(2);
  }
  engine::GameObject* Find(const char* name) const {
    // The failed expectation does not stop the test, so a caller that may get null has to check
    // before using the result.
    engine::GameObject* go = engine::World::Get().Find(name);
    EXPECT_NE(go, nullptr) << name;
    return go;
  }
  // Screen pixel at the centre of a UI object of the demo's canvas.
  engine::Vec2 At(const char* name) const {
    auto* rt = static_cast<engine::RectTransform*>(Find(name)->transform());
    engine::Vec3 c[4];
    rt->GetWorldCorners(c);
    // Corners 0 and 2 are opposite each other, so their average is the centre wherever the pivot
    // sits: (0, 0) and (4, 2) give (2, 1).
    const engine::Vec3 mid = (c[0] + c[2]) * 0.5f;
    return engine::RectTransformUtility::WorldToScreenPoint(camera, mid);
  }
  std::string Status() const { return Find("Status")->GetComponent<engine::Text>()->text(); }
};

TEST_F(WidgetsDemoTest, TextsInTheFiveLanguages) {
  for (const char* code : {"en", "zh-cn", "zh-hk", "jp", "ko"}) {
    engine::GameObject* go = Find((std::string("Text_") + code).c_str());
    ASSERT_NE(go, nullptr);
    auto* text = go->GetComponent<engine::Text>();
    EXPECT_EQ(text->language(), code);
    EXPECT_FALSE(text->text().empty());
    EXPECT_GT(text->preferredWidth(), 100) << code;
  }
}

TEST_F(WidgetsDemoTest, ButtonsClickAndTheLockedOneDoesNot) {
  Tap(At("Hints"));
  EXPECT_EQ(Status(), "Look under the rug.");
  auto* locked = Find("Locked")->GetComponent<Tamber::TBButtonScale>();
  int lockedClicks = 0;
  locked->onClick.AddListener([&] { ++lockedClicks; });
  engine::Input::InjectTouch(0, engine::TouchPhase::Began, At("Locked"));
  Frames(1);
  // Checked while the finger is still down, because a press effect on the scale would show only
  // then.
  EXPECT_EQ(locked->transform()->localScale(), (engine::Vec3{1, 1, 1}));
  engine::Input::InjectTouch(0, engine::TouchPhase::Ended, At("Locked"));
  Frames(2);
  EXPECT_EQ(lockedClicks, 0);
}

TEST_F(WidgetsDemoTest, TheToggleSwapsToItsOffPicture) {
  auto* toggle = Find("Sound")->GetComponent<Tamber::TBButtonToggle>();
  Tap(At("Sound"));
  EXPECT_TRUE(toggle->isDisable());
  EXPECT_EQ(toggle->image()->activeSprite(), toggle->m_disableSp);
  Tap(At("Sound"));
  EXPECT_FALSE(toggle->isDisable());
}

TEST_F(WidgetsDemoTest, TheSliderFollowsAPress) {
  auto* slider = Find("Volume")->GetComponent<engine::Slider>();
  EXPECT_FLOAT_EQ(slider->value(), 0.65f);
  // The drag starts at the slider's centre and goes 60 pixels left in steps of 6. Only an upper
  // bound is checked, not an exact value.
  const engine::Vec2 left = At("Volume") - engine::Vec2{60, 0};
  Drag(At("Volume"), left, 10);
  EXPECT_LT(slider->value(), 0.4f);
}

TEST_F(WidgetsDemoTest, ThePagesTurnBySwipeAndByDots) {
  auto* pages = Find("Pages")->GetComponent<Tamber::TBPageView>();
  // Pages count from 0 and this is the last index, not the number of pages: the third dot below
  // leads to page 2.
  EXPECT_EQ(pages->totalPage(), 2);
  Drag(At("Pages"), At("Pages") - engine::Vec2{70, 0}, 6);
  EXPECT_EQ(pages->currentPage(), 1);
  // A dot works while the view is still settling.
  Tap(At("Dots") + engine::Vec2{18, 0});  // the third dot, 36 canvas units right
  EXPECT_EQ(pages->currentPage(), 2);
}

TEST_F(WidgetsDemoTest, TheChestListensForTaps) {
  engine::GameObject* chest = Find("Chest");
  // The tap aims 0.6 world units above the chest's position rather than at the position itself.
  Tap(WorldToScreen(chest->transform()->position() + engine::Vec3{0, 0.6f, 0}));
  EXPECT_EQ(chest->GetComponent<Tamber::TBListenerRelay>()->clickCount(), 1);
  EXPECT_EQ(Status(), "The chest creaks open!");
}

}  // namespace
}  // namespace pointertest
