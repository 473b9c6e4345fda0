// The toggle button: event order on a click, picture swap, setting the state
// from code, and the clicks it ignores.

#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/render/backend/Texture.h"
#include "widgets/buttons/TBButtonToggle.h"
#include "widgets/input/PointerTest.h"

namespace pointertest {
namespace {

using Strings = std::vector<std::string>;
using Tamber::TBButtonToggle;

// Sixteen opaque pixels of one colour, 64 bytes in RGBA order. The tests compare sprites by
// pointer, so the colours only need to be valid.
std::shared_ptr<engine::Sprite> SolidSprite(uint8_t r, uint8_t g, uint8_t b) {
  std::vector<uint8_t> px;
  for (int i = 0; i < 4 * 4; ++i) px.insert(px.end(), {r, g, b, 255});
  return engine::Sprite::Create(engine::Texture::FromPixels(4, 4, px));
}

class ButtonToggleTest : public PointerTest {
 protected:
  // The image's own sprite is the picture of the normal state and m_disableSp that of the disabled
  // one. Both are in place before the frame that lets the toggle start.
  void SetUp() override {
    PointerTest::SetUp();
    engine::GameObject* go = UIBox("Sound", {0, 0}, {120, 120});
    onSprite = SolidSprite(40, 200, 40);
    offSprite = SolidSprite(120, 120, 120);
    go->GetComponent<engine::Image>()->SetSprite(onSprite);
    toggle = go->AddComponent<TBButtonToggle>();
    toggle->m_disableSp = offSprite;
    // The value passed is the disabled state, so "value:1" means the toggle has just been switched
    // off and shows offSprite.
    toggle->onValueChange.AddListener(
        [this](bool v) { log.push_back(std::string("value:") + (v ? "1" : "0")); });
    toggle->onClick.AddListener([this](bool v) { log.push_back(std::string("click:") + (v ? "1" : "0")); });
    Frames(1);
  }
  const std::shared_ptr<engine::Sprite>& shown() const { return toggle->image()->activeSprite(); }

  TBButtonToggle* toggle = nullptr;
  std::shared_ptr<engine::Sprite> onSprite, offSprite;
  Strings log;
};

// By the time the click is reported the new state is already set, so both listeners receive the
// same value.
TEST_F(ButtonToggleTest, AClickReportsTheValueChangeThenTheClick) {
  Tap(UIToScreen({0, 0}));
  EXPECT_EQ(log, (Strings{"value:1", "click:1"}));
  EXPECT_TRUE(toggle->isDisable());
  EXPECT_EQ(shown(), offSprite);

  Tap(UIToScreen({0, 0}));
  EXPECT_EQ(log, (Strings{"value:1", "click:1", "value:0", "click:0"}));
  EXPECT_EQ(shown(), onSprite);
}

TEST_F(ButtonToggleTest, SettingTheStateFromCodeRaisesOnlyTheValueChange) {
  // The toggle starts as not disabled, so this sets what is already there and must stay silent, as
  // must the second true below.
  toggle->SetIsDisable(false);
  EXPECT_TRUE(log.empty());
  toggle->SetIsDisable(true);
  EXPECT_EQ(log, (Strings{"value:1"}));
  EXPECT_EQ(shown(), offSprite);
  toggle->SetIsDisable(true);
  EXPECT_EQ(log.size(), 1u);
}

TEST_F(ButtonToggleTest, ANonInteractableToggleIgnoresClicks) {
  toggle->SetInteractable(false);
  Tap(UIToScreen({0, 0}));
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(toggle->isDisable());
}

TEST_F(ButtonToggleTest, OnlyThePrimaryButtonToggles) {
  engine::PointerEventData right;
  right.button = engine::InputButton::Right;
  toggle->OnPointerClick(right);
  EXPECT_TRUE(log.empty());
  // The button is left at its default, which is the primary one; only the right-hand data above
  // needs it set.
  engine::PointerEventData left;
  toggle->OnPointerClick(left);
  EXPECT_EQ(log, (Strings{"value:1", "click:1"}));
}

// The object has no Image, so there is no picture to swap; the state change must be reported all
// the same. No frame is run, so the handler cannot count on start-up work having been done.
TEST_F(ButtonToggleTest, WithoutAnImageTheEventsStillCome) {
  engine::GameObject* bare = engine::GameObject::CreateUI("Bare");
  auto* t = bare->AddComponent<TBButtonToggle>();
  int changes = 0;
  t->onValueChange.AddListener([&changes](bool) { ++changes; });
  engine::PointerEventData left;
  t->OnPointerClick(left);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(t->image(), nullptr);
}

}  // namespace
}  // namespace pointertest
