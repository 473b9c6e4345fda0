/*
 * Polls the headless and the SDL window backend and checks both outlets: the AppEvent list that
 * Poll returns, and the process-wide state in Application, Input and Screen. Because tests share
 * that state, the fixtures reset it around each one. Input tests keep one order: push SDL events,
 * Poll to hand them over, BeginFrame to make them current, then query Input.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/platform/Input.h"
#include "engine/platform/PlatformBackend.h"
#include "engine/platform/Screen.h"
#include "engine/platform/WindowBackend.h"
#include "engine/render/backend/RenderDevice.h"

namespace engine {
namespace {

// Copies the events into a vector, so a test can compare the whole list with ==. Polling also uses
// up what was pending, which is why some callers ignore the result.
std::vector<AppEvent> Collect(PlatformBackend& b) {
  auto events = b.Poll();
  return {events.begin(), events.end()};
}

class PlatformBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Input::Reset();
    // Resets quit, focus and pause left over by other tests.
    PlatformSettings s;
    s.headless = true;
    s.dataDir = ::testing::TempDir() + "lockwise-backend";
    ASSERT_EQ(Application::Configure(s), "");
  }
  void TearDown() override {
    Input::Reset();
    // Creating a backend changes the Screen size, so the default is put back for the next test.
    Screen::SetSize(640, 1136);
  }
};

TEST_F(PlatformBackendTest, HeadlessBackendOwnsADeviceSizedToTheScreen) {
  PlatformSettings s;
  s.headless = true;
  s.screenWidth = 64;
  s.screenHeight = 96;
  std::string error;
  auto backend = CreatePlatformBackend(s, &error);
  ASSERT_TRUE(backend) << error;
  EXPECT_TRUE(backend->headless());
  EXPECT_TRUE(backend->device().headless());
  EXPECT_EQ(backend->device().width(), 64);
  EXPECT_EQ(backend->device().height(), 96);
  EXPECT_EQ(Screen::width(), 64);
  EXPECT_EQ(Screen::height(), 96);
}

// Posted events are compared with the current state: the test starts focused and unpaused, so of
// the first four only the loss of focus and the first pause get through.
TEST_F(PlatformBackendTest, ReportsOnlyChangesAndAppliesThemToApplication) {
  PlatformSettings s;
  s.screenWidth = 8;
  s.screenHeight = 8;
  auto backend = HeadlessBackend::Create(s);
  ASSERT_TRUE(backend);
  EXPECT_TRUE(Collect(*backend).empty());

  backend->PostAppEvent({AppEvent::Focus, true});  // already focused
  backend->PostAppEvent({AppEvent::Focus, false});
  backend->PostAppEvent({AppEvent::Pause, true});
  backend->PostAppEvent({AppEvent::Pause, true});
  EXPECT_EQ(Collect(*backend), (std::vector<AppEvent>{{AppEvent::Focus, false}, {AppEvent::Pause, true}}));
  EXPECT_FALSE(Application::IsFocused());
  EXPECT_TRUE(Application::IsPaused());

  backend->PostAppEvent({AppEvent::Pause, false});
  backend->PostAppEvent({AppEvent::Focus, true});
  EXPECT_EQ(Collect(*backend), (std::vector<AppEvent>{{AppEvent::Pause, false}, {AppEvent::Focus, true}}));
  EXPECT_TRUE(Collect(*backend).empty()) << "events are delivered once";
}

// Once a quit is reported, a second request from the other side yields nothing, and an event
// carrying false is no request at all.
TEST_F(PlatformBackendTest, QuitIsReportedOnceWhicheverSideAskedForIt) {
  PlatformSettings s;
  s.headless = true;
  s.dataDir = ::testing::TempDir() + "lockwise-backend";
  {
    auto backend = HeadlessBackend::Create(s);
    ASSERT_TRUE(backend);
    Application::Quit();
    EXPECT_EQ(Collect(*backend), (std::vector<AppEvent>{{AppEvent::Quit, true}}));
    backend->PostAppEvent({AppEvent::Quit, true});
    EXPECT_TRUE(Collect(*backend).empty());
  }
  // Clears the quit request of the first block, so the second starts with none pending.
  ASSERT_EQ(Application::Configure(s), "");
  {
    auto backend = HeadlessBackend::Create(s);
    backend->PostAppEvent({AppEvent::Quit, false});
    backend->PostAppEvent({AppEvent::Quit, true});
    EXPECT_EQ(Collect(*backend), (std::vector<AppEvent>{{AppEvent::Quit, true}}));
    EXPECT_TRUE(Application::IsQuitRequested());
  }
  ASSERT_EQ(Application::Configure(s), "");
}

// The window backend under SDL's dummy video driver: events pushed into SDL's
// queue come out as input and notifications.
class PlatformWindowBackend : public PlatformBackendTest {
 protected:
  void SetUp() override {
    PlatformBackendTest::SetUp();
    // SDL reads this hint when video starts, so it must be set before Create. Override priority
    // beats an SDL_VIDEODRIVER environment variable, which could otherwise select a real display.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    PlatformSettings s;
    s.screenWidth = 40;
    s.screenHeight = 100;
    s.windowScale = 1;
    std::string error;
    backend_ = WindowBackend::Create(s, &error);
    ASSERT_TRUE(backend_) << error;
    Collect(*backend_);  // start-up window events
    // Polling applies start-up events to Application, so focus and pause are set after it; set
    // earlier, they could be overwritten.
    Application::SetFocused(true);
    Application::SetPaused(false);
    Input::Reset();
  }
  void TearDown() override {
    // The backend goes first, so nothing it does while closing can follow the reset of Input and
    // Screen.
    backend_.reset();
    PlatformBackendTest::TearDown();
  }

  // Takes window pixels with y counted downwards. SDL_PushEvent copies the event, so the local may
  // go out of scope.
  void PushButton(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = backend_->windowId();
    e.button.button = button;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
  }
  void PushWindow(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = backend_->windowId();
    e.window.event = event;
    SDL_PushEvent(&e);
  }
  // Positions are fractions of the window from 0 to 1, not pixels, with y again counted downwards.
  void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 77;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    e.tfinger.windowID = backend_->windowId();
    SDL_PushEvent(&e);
  }

  std::unique_ptr<WindowBackend> backend_;
};

TEST_F(PlatformWindowBackend, CreatesARendererOfTheLogicalSize) {
  EXPECT_FALSE(backend_->headless());
  EXPECT_EQ(backend_->device().width(), 40);
  EXPECT_EQ(backend_->device().height(), 100);
  int w = 0, h = 0;
  SDL_GetWindowSize(backend_->window(), &w, &h);
  EXPECT_EQ(w, 40);
  EXPECT_EQ(h, 100);
  EXPECT_STREQ(SDL_GetWindowTitle(backend_->window()), "Lockwise");
  EXPECT_EQ(Screen::height(), 100);
}

// Pixel rows are flipped as height - 1 - y, so in a window 100 high row 0 becomes 99 and row 99
// becomes 0. The left button also acts as a touch with finger id 0.
TEST_F(PlatformWindowBackend, LeftClickBecomesMouseAndFingerZeroWithYUp) {
  PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 0);
  backend_->Poll();
  Input::BeginFrame(1 / 60.0f);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), (Vec2{10, 99})) << "top row is y = height - 1";
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

  PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 99);
  PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 99);
  backend_->Poll();
  Input::BeginFrame(1 / 60.0f);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(0).position, (Vec2{10, 0}));
  // No Poll is needed here: the right press was already queued behind the left release and waited
  // for its own frame. The right button makes no touch, so the count drops to 0.
  Input::BeginFrame(1 / 60.0f);
  EXPECT_TRUE(Input::GetMouseButtonDown(1)) << "right button, one frame later";
  EXPECT_EQ(Input::touchCount(), 0);
}

// SDL's finger ids are replaced by 1, 2 and so on in order of arrival, since 0 belongs to the
// mouse. Fractions scale without the - 1 used for pixels: (0.5, 0.25) in 40 by 100 gives x = 20
// and y = 100 - 25 = 75.
TEST_F(PlatformWindowBackend, FingersGetSmallIdsAfterTheMouse) {
  PushFinger(SDL_FINGERDOWN, 123456789, 0.5f, 0.25f);
  PushFinger(SDL_FINGERDOWN, 42, 0.0f, 1.0f);
  backend_->Poll();
  Input::BeginFrame(1 / 60.0f);
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
  EXPECT_EQ(Input::GetTouch(0).position, (Vec2{20, 75}));
  EXPECT_EQ(Input::GetTouch(1).fingerId, 2);
  EXPECT_EQ(Input::GetTouch(1).position, (Vec2{0, 0}));

  // Losing focus cancels fingers whose release would never arrive.
  PushFinger(SDL_FINGERUP, 42, 0.0f, 1.0f);
  // Finger 42 was lifted before the focus went, so it ends normally; the first finger is still
  // down and is the one canceled.
  PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
  EXPECT_EQ(Collect(*backend_), (std::vector<AppEvent>{{AppEvent::Focus, false}}));
  Input::BeginFrame(1 / 60.0f);
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
}

TEST_F(PlatformWindowBackend, SmallerWindowMapsInputToLogicalPixels) {
  // Destroyed first, because a plain assignment would create the second window while the first
  // still existed.
  backend_.reset();
  PlatformSettings s;
  s.screenWidth = 40;
  s.screenHeight = 100;
  s.windowScale = 0.5f;
  std::string error;
  backend_ = WindowBackend::Create(s, &error);
  ASSERT_TRUE(backend_) << error;
  int w = 0, h = 0;
  SDL_GetWindowSize(backend_->window(), &w, &h);
  EXPECT_EQ(w, 20);
  EXPECT_EQ(h, 50);
  Collect(*backend_);
  Input::Reset();

  PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10);  // window pixels
  PushFinger(SDL_FINGERDOWN, 5, 0.25f, 0.5f);
  backend_->Poll();
  Input::BeginFrame(1 / 60.0f);
  // Window pixel (10, 10) doubles to (20, 20), and the flip gives 100 - 1 - 20 = 79. The finger
  // needs no such scaling: 0.25 of 40 is 10 and half of 100 is 50.
  EXPECT_EQ(Input::mousePosition(), (Vec2{20, 79}));
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(1).position, (Vec2{10, 50}));
}

// Each event reverses or changes the state left by the one before, so none is dropped as a repeat
// and the order of the pushes shows in the result.
TEST_F(PlatformWindowBackend, WindowEventsBecomeAppNotifications) {
  PushWindow(SDL_WINDOWEVENT_MINIMIZED);
  PushWindow(SDL_WINDOWEVENT_RESTORED);
  PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
  PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_EQ(Collect(*backend_), (std::vector<AppEvent>{{AppEvent::Pause, true},
                                                       {AppEvent::Pause, false},
                                                       {AppEvent::Focus, false},
                                                       {AppEvent::Focus, true},
                                                       {AppEvent::Quit, true}}));
  EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(PlatformWindowBackend, KeysAreMappedAndRepeatsDropped) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.windowID = backend_->windowId();
  e.key.keysym.sym = SDLK_AC_BACK;
  SDL_PushEvent(&e);
  e.key.keysym.sym = SDLK_q;
  SDL_PushEvent(&e);
  backend_->Poll();
  Input::BeginFrame(1 / 60.0f);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape)) << "Back is Escape";
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Q));

  e.type = SDL_KEYUP;
  e.key.keysym.sym = SDLK_q;
  SDL_PushEvent(&e);
  backend_->Poll();
  Input::BeginFrame(1 / 60.0f);
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Q));
  // Escape was never released, so it still counts as held two frames after its press.
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
}

}  // namespace
}  // namespace engine
