// Buttons, toggles, sliders, scrollbars and scroll views driven by injected
// touches through the event system.

#include "engine/events/EventSystem.h"
#include "engine/log/GccWarnings.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTestFixture.h"

namespace {

using engine::Rect;
using engine::Vec2;

// Fixture for the control tests. SetUp leaves an event system and an empty canvas; a test adds
// controls under that canvas, runs a frame, injects presses, moves and taps at screen points, and
// then reads the controls' state back. SliderTest and ScrollTest derive from it and add builders
// for their own widget trees.
class ControlsTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    module = MakeEventSystem();
    canvas = MakeCanvas("Canvas");
    Frames(1);
  }
  // The listener keeps the raw `clicks` pointer, so the counter must live as long as the button
  // can be clicked. Callers pass a local of the test body or a fixture member.
  engine::Button* MakeButton(engine::GameObject* parent, Rect r, int* clicks) {
    engine::Image* image = MakeImage(parent, "Button", r);
    // The Button sits on the same object as the Image. The tint test depends on that, since it
    // reads targetGraphic() without having assigned one.
    auto* b = image->gameObject()->AddComponent<engine::Button>();
    b->onClick().AddListener([clicks] { ++*clicks; });
    return b;
  }
  // The cast is unchecked: `go` must be a UI object, whose transform is a RectTransform.
  static engine::RectTransform* Rt(engine::GameObject* go) {
    return static_cast<engine::RectTransform*>(go->transform());
  }
  // Size delta is the size beyond the span of the anchors, so with the anchors on the parent's
  // corners zero means exactly as large as the parent. The anchored position is left alone, which
  // is why callers create these rectangles with an empty Rect.
  static void Stretch(engine::GameObject* go) {
    Rt(go)->SetAnchors({0, 0}, {1, 1});
    Rt(go)->SetSizeDelta({0, 0});
  }
  engine::StandaloneInputModule* module = nullptr;
  engine::Canvas* canvas = nullptr;
};

// The button's own flag and the flag of a group on an ancestor must each block a click by
// themselves. The count is compared after each tap, so a click that slips through shows at its own
// step.
TEST_F(ControlsTest, ButtonClicksOnlyWhileInteractable) {
  int clicks = 0;
  engine::Button* b = MakeButton(canvas->gameObject(), {100, 100, 100, 50}, &clicks);
  Frames(1);
  Tap({150, 125});
  EXPECT_EQ(clicks, 1);
  b->SetInteractable(false);
  Tap({150, 125});
  EXPECT_EQ(clicks, 1);
  // Restored before the group is switched off, so that the next ignored tap can be due to the
  // group alone.
  b->SetInteractable(true);
  auto* group = canvas->gameObject()->AddComponent<engine::CanvasGroup>();
  group->SetInteractable(false);
  Tap({150, 125});
  EXPECT_EQ(clicks, 1);
  group->SetInteractable(true);
  Tap({150, 125});
  EXPECT_EQ(clicks, 2);
  Tap({10, 10});  // elsewhere
  EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, ButtonIgnoresTheRightMouseButton) {
  // Both switches go off so that the injected buttons arrive as mouse buttons and keep their
  // number; a touch has no left or right.
  engine::Input::SetMouseAsTouch(false);
  module->input().SetTouchSupported(false);
  int clicks = 0;
  MakeButton(canvas->gameObject(), {100, 100, 100, 50}, &clicks);
  Frames(1);
  // Right button first, then left, at the same point. The total must be exactly 1: a count of 2
  // would mean the right button clicked too, and 0 that mouse input did not reach the button at
  // all.
  for (int button : {1, 0}) {
    engine::Input::InjectMouseButton(button, true, {150, 125});
    Frames(1);
    engine::Input::InjectMouseButton(button, false, {150, 125});
    Frames(1);
  }
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, ButtonTintFollowsPressedAndDisabledStates) {
  int clicks = 0;
  engine::Button* b = MakeButton(canvas->gameObject(), {100, 100, 100, 50}, &clicks);
  engine::ColorBlock colors;
  // Without a fade the tint jumps to the colour of the new state, so it can be compared exactly
  // right after each step instead of being caught halfway.
  colors.fadeDuration = 0;
  b->SetColors(colors);
  Frames(1);
  engine::Graphic* g = b->targetGraphic();
  ASSERT_NE(g, nullptr);
  Press({150, 125});
  EXPECT_EQ(g->canvasColor(), colors.pressedColor);
  Release({150, 125});
  EXPECT_EQ(g->canvasColor(), colors.selectedColor);  // a press selects it
  // No frame runs before the check: the disabled tint has to replace the selected one within this
  // call.
  b->SetInteractable(false);
  EXPECT_EQ(g->canvasColor(), colors.disabledColor);
}

TEST_F(ControlsTest, ToggleFlipsAndReportsItsStateAndShowsTheCheckmark) {
  engine::Image* box = MakeImage(canvas->gameObject(), "Toggle", {100, 100, 40, 40});
  // The rectangle is relative to the box, so the mark covers 105..135 on screen and a tap at (120,
  // 120) falls on both. The Toggle is on the box only, so a touch over its child must still reach
  // it.
  engine::Image* check = MakeImage(box->gameObject(), "Check", {5, 5, 30, 30});
  auto* toggle = box->gameObject()->AddComponent<engine::Toggle>();
  toggle->m_graphic = check;
  std::vector<bool> seen;
  toggle->onValueChanged().AddListener([&](bool on) { seen.push_back(on); });
  Frames(1);
  // Whether the mark shows is read from the alpha of its canvas colour: 0 while the toggle is off,
  // 1 while it is on.
  EXPECT_EQ(check->canvasColor().a, 0);
  Tap({120, 120});
  EXPECT_TRUE(toggle->isOn());
  EXPECT_EQ(check->canvasColor().a, 1);
  Tap({120, 120});
  EXPECT_FALSE(toggle->isOn());
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
  // The list keeps its two entries from the taps, which shows that this setter changes the state
  // without calling the listener.
  toggle->SetIsOnWithoutNotify(true);
  EXPECT_EQ(seen.size(), 2u);
}

TEST_F(ControlsTest, TogglesInAGroupTurnEachOtherOff) {
  auto* group = canvas->gameObject()->AddComponent<engine::ToggleGroup>();
  std::vector<engine::Toggle*> t;
  // Toggle i starts at x = 10 + 60 * i and is 50 wide, so the three span 10..60, 70..120 and
  // 130..180. The taps at x = 95 hit the middle of the second.
  for (int i = 0; i < 3; ++i) {
    // GCC 12 false positive on inlined "..." + std::string, PR 105329.
    ENGINE_GCC_IGNORE_BEGIN("-Wrestrict")
    engine::Image* img =
        MakeImage(canvas->gameObject(), "T" + std::to_string(i), {10.0f + 60 * i, 10, 50, 50});
    ENGINE_GCC_IGNORE_END
    auto* toggle = img->gameObject()->AddComponent<engine::Toggle>();
    toggle->SetGroup(group);
    t.push_back(toggle);
  }
  // One toggle is on beforehand, so the first tap has two effects to show: the second goes on and
  // the group turns this one off.
  t[0]->SetIsOn(true);
  Frames(1);
  Tap({95, 35});  // the second
  EXPECT_FALSE(t[0]->isOn());
  EXPECT_TRUE(t[1]->isOn());
  Tap({95, 35});  // no switching off the only one on
  EXPECT_TRUE(t[1]->isOn());
  // The same tap that was refused above now leaves the group with no toggle on.
  group->SetAllowSwitchOff(true);
  Tap({95, 35});
  EXPECT_FALSE(t[1]->isOn());
}

// Adds a complete slider to the fixture and records each value it reports in `values`, so tests
// can check how often it notified as well as where it ended.
class SliderTest : public ControlsTest {
 protected:
  // A slider over screen x 20..220 at y 100..120 with fill and handle.
  engine::Slider* MakeSlider() {
    engine::Image* bg = MakeImage(canvas->gameObject(), "Slider", {20, 100, 200, 20});
    // The slider places fill and handle by moving their anchors inside their parents, so each gets
    // a parent area stretched over the whole background. At 0.75 the fill's right anchor and the
    // handle's left anchor both stand at 0.75 of that area.
    engine::GameObject* fillArea = MakeRect(bg->gameObject(), "Fill Area", {});
    Stretch(fillArea);
    engine::Image* fill = MakeImage(fillArea, "Fill", {});
    Stretch(fill->gameObject());
    engine::GameObject* handleArea = MakeRect(bg->gameObject(), "Handle Area", {});
    Stretch(handleArea);
    engine::Image* handle = MakeImage(handleArea, "Handle", {});
    // A handle 10 wide and centred on the value: at 0.5 it spans x 115..125, around the point
    // where the drag test picks it up.
    Rt(handle->gameObject())->SetPivot({0.5f, 0.5f});
    Rt(handle->gameObject())->SetSizeDelta({10, 0});
    auto* slider = bg->gameObject()->AddComponent<engine::Slider>();
    slider->m_fillRect = Rt(fill->gameObject());
    slider->m_handleRect = Rt(handle->gameObject());
    slider->onValueChanged().AddListener([this](float v) { values.push_back(v); });
    return slider;
  }
  std::vector<float> values;
};

TEST_F(SliderTest, PressingSetsTheValueAndMovesFillAndHandle) {
  engine::Slider* s = MakeSlider();
  Frames(1);
  Tap({170, 110});  // 75 % along
  EXPECT_NEAR(s->value(), 0.75f, 0.01f);
  EXPECT_NEAR(s->fillRect()->anchorMax().x, 0.75f, 0.01f);
  EXPECT_NEAR(s->handleRect()->anchorMin().x, 0.75f, 0.01f);
  // Press and release at one point count as a single change, so the listener runs once per tap.
  EXPECT_EQ(values.size(), 1u);
}

TEST_F(SliderTest, DraggingTheHandleFollowsThePointerAndClampsAtTheEnds) {
  engine::Slider* s = MakeSlider();
  s->SetValue(0.5f);
  Frames(1);
  // Both drags start at the handle's centre, x = 120 for 0.5 and x = 70 for 0.25, so no grab
  // offset enters the result. The end points give (70 - 20) / 200 = 0.25 and (300 - 20) / 200 =
  // 1.4, which is clamped to 1.
  Drag({120, 110}, {70, 110});  // from the handle to 25 %
  EXPECT_NEAR(s->value(), 0.25f, 0.01f);
  Drag({70, 110}, {300, 110});  // past the end
  EXPECT_FLOAT_EQ(s->value(), 1.0f);
}

TEST_F(SliderTest, RangeWholeNumbersAndDirectionTable) {
  // The expected value is min + t * (max - min) with t = (tapX - 20) / 200, and 1 - t for
  // RightToLeft. Third row: t = 0.5, so -1 + 0.5 * 2 = 0. Last row: t = 0.25, so 0.75.
  struct Case {
    float min, max;
    bool whole;
    engine::Slider::Direction direction;
    float tapX;  // screen x
    float expected;
  } cases[] = {{0, 1, false, engine::Slider::Direction::LeftToRight, 70, 0.25f},
               {0, 10, true, engine::Slider::Direction::LeftToRight, 170, 8},  // 7.5 rounds up
               {-1, 1, false, engine::Slider::Direction::LeftToRight, 120, 0},
               {0, 1, false, engine::Slider::Direction::RightToLeft, 70, 0.75f}};
  engine::Slider* s = MakeSlider();
  for (const Case& c : cases) {
    // One slider serves all rows, so each row sets every property again. In this table a new
    // minimum never exceeds the maximum left by the row before.
    s->SetMinValue(c.min);
    s->SetMaxValue(c.max);
    s->SetWholeNumbers(c.whole);
    s->SetDirection(c.direction);
    // Starts the row at its minimum, which no row expects as its result, so a tap that did nothing
    // cannot pass on a leftover value.
    s->SetValueWithoutNotify(c.min);
    Frames(1);
    Tap({c.tapX, 110});
    EXPECT_NEAR(s->value(), c.expected, 0.02f) << c.tapX;
  }
}

TEST_F(SliderTest, NonInteractableSliderKeepsItsValue) {
  engine::Slider* s = MakeSlider();
  s->SetInteractable(false);
  Frames(1);
  Tap({170, 110});
  EXPECT_EQ(s->value(), 0);
  EXPECT_TRUE(values.empty());
}

// Each test calls Build() first, since the pointers below are null until then. The content is 400
// pixels taller than the viewport: its anchored y runs from 0 at the top to 400 at the bottom,
// while the normalized position runs from 1 down to 0.
class ScrollTest : public ControlsTest {
 protected:
  // A 200 x 200 viewport at (50, 50) with a 200 x 600 content column pinned
  // at its top, and a vertical scrollbar at its right.
  void Build(engine::ScrollRect::MovementType movement = engine::ScrollRect::MovementType::Elastic) {
    engine::Image* view =
        MakeImage(canvas->gameObject(), "Scroll View", {50, 50, 200, 200}, {0.2f, 0.2f, 0.2f, 1});
    view->gameObject()->AddComponent<engine::RectMask2D>();
    engine::GameObject* content = MakeRect(view->gameObject(), "Content", {});
    // Anchors on the viewport's top edge and a pivot on the content's own top edge make
    // anchoredPosition().y the distance scrolled, which the tests read directly.
    Rt(content)->SetAnchors({0, 1}, {1, 1});
    Rt(content)->SetPivot({0.5f, 1});
    Rt(content)->SetSizeDelta({0, 600});
    Rt(content)->SetAnchoredPosition({0, 0});
    int* counter = &clicks;
    // The content's lower edge lies at y = 250 - 600 = -350 on screen, so the button covers x
    // 100..200 and y 100..200 before any scrolling. Drags at x = 60 pass to its left.
    button = MakeButton(content, {50, 450, 100, 100}, counter);  // the top third
    engine::Image* bar = MakeImage(canvas->gameObject(), "Scrollbar", {260, 50, 20, 200});
    engine::GameObject* area = MakeRect(bar->gameObject(), "Sliding Area", {});
    Stretch(area);
    engine::Image* handle = MakeImage(area, "Handle", {});
    Stretch(handle->gameObject());
    scrollbar = bar->gameObject()->AddComponent<engine::Scrollbar>();
    scrollbar->m_handleRect = Rt(handle->gameObject());
    // Puts value 1 at the top of the bar, the same sense as verticalNormalizedPosition(), so the
    // two can be compared without conversion.
    scrollbar->SetDirection(engine::Scrollbar::Direction::BottomToTop);
    scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->SetContent(Rt(content));
    scroll->SetHorizontal(false);
    scroll->SetMovementType(movement);
    scroll->SetVerticalScrollbar(scrollbar);
    // The local variable hides the member of the same name, hence the explicit `this`.
    this->content = Rt(content);
    Frames(2);
  }
  engine::ScrollRect* scroll = nullptr;
  engine::Scrollbar* scrollbar = nullptr;
  engine::RectTransform* content = nullptr;
  engine::Button* button = nullptr;
  int clicks = 0;
};

TEST_F(ScrollTest, DraggingMovesTheContentAndKeepsTheScrollbarInStep) {
  Build();
  EXPECT_NEAR(scrollbar->size(), 200.0f / 600, 0.01f);
  EXPECT_NEAR(scrollbar->value(), 1, 0.01f);  // at the top
  // Without inertia the content stays where the drag left it, so the position can be compared
  // after the release.
  scroll->SetInertia(false);
  // The drag begins 20 pixels up (past the threshold): the content follows
  // the remaining 80.
  Drag({60, 100}, {60, 200}, 5);
  EXPECT_NEAR(content->anchoredPosition().y, 80, 0.5f);
  EXPECT_NEAR(scrollbar->value(), 0.8f, 0.01f);  // 80 of the 400 hidden pixels
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.8f, 0.01f);
}

TEST_F(ScrollTest, DragStartingOnAButtonScrollsWithoutClicking) {
  Build();
  // The content carries the button along, so it is still under the pointer at the release. What
  // prevents the click is that the drag has taken over the press.
  Drag({150, 150}, {150, 230}, 4);  // starts on the button
  EXPECT_EQ(clicks, 0);
  EXPECT_GT(content->anchoredPosition().y, 40);
  EXPECT_FALSE(button->IsPressed());
}

TEST_F(ScrollTest, ElasticPullPastTheEdgeLagsThePointerAndSpringsBack) {
  Build();
  Press({150, 200});
  for (int i = 1; i <= 5; ++i) Move({150, 200 - 20.0f * i});  // pulls the top edge down by 100
  // Read while the finger is still down, because the release starts the spring back.
  const float pulled = content->anchoredPosition().y;
  EXPECT_LT(pulled, -10);
  EXPECT_GT(pulled, -100);  // rubber band: less than the pointer moved
  Release({150, 100});
  Frames(60);
  EXPECT_NEAR(content->anchoredPosition().y, 0, 1);
}

TEST_F(ScrollTest, ClampedContentStopsAtTheEdge) {
  Build(engine::ScrollRect::MovementType::Clamped);
  Drag({60, 200}, {60, 100}, 5);
  EXPECT_NEAR(content->anchoredPosition().y, 0, 0.01f);
  // Four drags of 180 ask for 720 pixels, well over the 400 hidden ones even without the part of
  // each drag that passes before scrolling begins.
  for (int i = 0; i < 4; ++i) Drag({60, 60}, {60, 240}, 3);
  Frames(60);
  EXPECT_NEAR(content->anchoredPosition().y, 400, 0.5f);  // the bottom
}

TEST_F(ScrollTest, InertiaKeepsTheContentMovingAfterAFlickThenStops) {
  Build();
  Press({150, 60});
  for (int i = 1; i <= 3; ++i) Move({150, 60 + 40.0f * i});
  // Injected directly so that the test counts the frames itself: `atRelease` is read exactly one
  // frame after the finger lifts, and the movement after that is inertia.
  engine::Input::InjectTouch(0, engine::TouchPhase::Ended, {150, 180});
  Frames(1);
  const float atRelease = content->anchoredPosition().y;
  Frames(5);
  EXPECT_GT(content->anchoredPosition().y, atRelease + 5);
  Frames(300);
  EXPECT_NEAR(scroll->velocity().y, 0, 0.001f);
  EXPECT_LE(content->anchoredPosition().y, 400.5f);  // springs back inside
}

TEST_F(ScrollTest, DraggingTheScrollbarScrollsTheContent) {
  Build();
  // The handle covers the top third of the bar (y 183..250); drag it down.
  Drag({270, 220}, {270, 120}, 4);
  Frames(1);
  // The handle takes a third of the 200 pixel bar and can travel the other 133.3. Dragging it down
  // by 100 lowers the value by 0.75, to 0.25.
  EXPECT_NEAR(scrollbar->value(), 1 - 100.0f / (200 * (1 - 1.0f / 3)), 0.03f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), scrollbar->value(), 0.03f);
  EXPECT_GT(content->anchoredPosition().y, 100);
}

TEST_F(ScrollTest, ContentOutsideTheViewportIsClippedForTaps) {
  Build();
  scroll->SetInertia(false);
  content->SetAnchoredPosition({0, 100});  // the button now spans y 200..300
  Frames(2);
  Tap({150, 280});  // on the button's rectangle, above the viewport
  EXPECT_EQ(clicks, 0);
  // The viewport ends at y = 250, so this point is inside it. That this tap counts shows the
  // button works and that the first one was stopped by the clipping.
  Tap({150, 230});  // on its visible part
  EXPECT_EQ(clicks, 1);
}

}  // namespace
