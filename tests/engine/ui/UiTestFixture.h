/*
 * Gives UI tests a small running engine whose touches they inject and whose screen they read back.
 * A test builds canvases and images, attaches recorders to them and then makes gestures; the
 * gesture helpers run frames themselves, so the engine has handled the touch by the time they
 * return. Recorders attached through Record append to one shared log, which therefore keeps the
 * order of events across objects. SetUp makes the engine and the camera, which MakeCanvas needs;
 * the event system is left for the test to make.
 */
#pragma once
// A headless engine with a camera (100 pixels per world unit, origin at the
// screen centre), an event system with the standard input module, and
// helpers to build canvases and images, tap and drag, and read pixels.
// Canvas units equal screen pixels; UI built by MakeImage is placed by its
// lower-left corner in screen pixels.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/events/BaseInput.h"
#include "engine/events/EventData.h"
#include "engine/events/EventInterfaces.h"
#include "engine/events/StandaloneInputModule.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/backend/RenderDevice.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"
#include "support/HeadlessEngine.h"

namespace uitest {

constexpr int kWidth = 320;
constexpr int kHeight = 480;

// Logs every pointer event it receives as "<tag>:<event>".
class Recorder : public engine::Component,
                 public engine::IPointerEnterHandler,
                 public engine::IPointerExitHandler,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler,
                 public engine::IInitializePotentialDragHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler,
                 public engine::IDropHandler,
                 public engine::IScrollHandler {
 public:
  // Not owned, so it must outlive the events sent here. While it is null, events still update the
  // fields below but nothing is logged.
  std::vector<std::string>* log = nullptr;
  std::string tag;
  // Taken from the last click; the other events leave it alone, so it stays 0 until the first
  // click.
  int lastClickCount = 0;
  engine::Vec2 lastPosition;

  void Add(engine::PointerEventData& d, const char* what) {
    lastPosition = d.position;
    if (log) log->push_back(tag + ":" + what);
  }
  void OnPointerEnter(engine::PointerEventData& d) override { Add(d, "enter"); }
  void OnPointerExit(engine::PointerEventData& d) override { Add(d, "exit"); }
  void OnPointerDown(engine::PointerEventData& d) override { Add(d, "down"); }
  void OnPointerUp(engine::PointerEventData& d) override { Add(d, "up"); }
  void OnPointerClick(engine::PointerEventData& d) override {
    lastClickCount = d.clickCount;
    Add(d, "click");
  }
  void OnInitializePotentialDrag(engine::PointerEventData& d) override { Add(d, "initdrag"); }
  void OnBeginDrag(engine::PointerEventData& d) override { Add(d, "begindrag"); }
  void OnDrag(engine::PointerEventData& d) override { Add(d, "drag"); }
  void OnEndDrag(engine::PointerEventData& d) override { Add(d, "enddrag"); }
  void OnDrop(engine::PointerEventData& d) override { Add(d, "drop"); }
  void OnScroll(engine::PointerEventData& d) override { Add(d, "scroll"); }
};

class UiTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // A failed assertion here leaves SetUp before eng and camera exist, and gtest then skips the
    // test body.
    ASSERT_TRUE(engine::SortingLayers::LoadFromResources().ok());
    engine::Physics2D::ResetContacts();
    eng = testsupport::MakeHeadlessEngine(kWidth, kHeight);
    eng->SetHeadlessDrawing(true);  // the tests read the screen
    camera = MakeCamera();
  }

  engine::Camera* MakeCamera() {
    engine::GameObject* go = engine::GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->transform()->SetPosition({0, 0, -10});
    auto* cam = go->AddComponent<engine::Camera>();
    // The orthographic size is half the view height in world units: 480 / 200 = 2.4, so 4.8 units
    // span the 480 pixels. Integer division would give 2 and spoil the scale.
    cam->SetOrthographicSize(kHeight / 200.0f);
    cam->SetBackgroundColor(engine::Color::Black());
    return cam;
  }

  engine::StandaloneInputModule* MakeEventSystem() {
    engine::GameObject* go = engine::GameObject::Create("EventSystem");
    return go->AddComponent<engine::StandaloneInputModule>();
  }

  engine::Canvas* MakeCanvas(const std::string& name, int order = 0, const std::string& layer = "Default") {
    engine::GameObject* go = engine::GameObject::CreateUI(name);
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    canvas->SetSortingOrder(order);
    canvas->SetSortingLayerName(layer);
    go->AddComponent<engine::GraphicRaycaster>();
    // Comes after the render mode and camera are set, so that the placement can use them without
    // waiting for a frame.
    canvas->UpdateRootPlacement();
    return canvas;
  }

  // A UI child of `parent` covering screen rect (x, y, w, h) when `parent`
  // is a root canvas (or any rect whose lower-left is the screen origin).
  engine::GameObject* MakeRect(engine::GameObject* parent, const std::string& name, engine::Rect r) {
    // The second argument asks for a UI object; the cast below relies on its transform being a
    // RectTransform.
    auto owned = engine::GameObject::CreateDetached(name, true);
    auto* rt = static_cast<engine::RectTransform*>(owned->transform());
    // With both anchors on one point the size delta is the size itself, and with the pivot at the
    // lower-left corner the anchored position is that corner's offset. Rect (10, 20, 50, 30) thus
    // covers x 10 to 60 and y 20 to 50.
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetAnchoredPosition({r.x, r.y});
    rt->SetSizeDelta({r.width, r.height});
    // The parent takes ownership; callers get a plain pointer that they must not delete.
    return parent->AdoptChild(std::move(owned));
  }

  engine::Image* MakeImage(engine::GameObject* parent, const std::string& name, engine::Rect r,
                           engine::Color color = engine::Color::White()) {
    engine::GameObject* go = MakeRect(parent, name, r);
    auto* image = go->AddComponent<engine::Image>();
    image->SetColor(color);
    return image;
  }

  Recorder* Record(engine::GameObject* go, const std::string& tag) {
    auto* r = go->AddComponent<Recorder>();
    r->log = &log;
    r->tag = tag;
    return r;
  }

  void Frames(int n) { testsupport::RunFrames(*eng, n); }

  void Press(engine::Vec2 p, int finger = 0) {
    engine::Input::InjectTouch(finger, engine::TouchPhase::Began, p);
    Frames(1);
  }
  void Move(engine::Vec2 p, int finger = 0) {
    engine::Input::InjectTouch(finger, engine::TouchPhase::Moved, p);
    Frames(1);
  }
  void Release(engine::Vec2 p, int finger = 0) {
    engine::Input::InjectTouch(finger, engine::TouchPhase::Ended, p);
    // The second frame lets work that is put off until after the lift happen before the test
    // looks.
    Frames(2);
  }
  void Tap(engine::Vec2 p) {
    Press(p);
    Release(p);
  }
  // Press, move in `steps` equal steps to `to`, release there.
  void Drag(engine::Vec2 from, engine::Vec2 to, int steps = 5) {
    Press(from);
    // From x 0 to 100 in 5 steps the moves land on 20, 40, 60, 80 and 100. Without the cast, i /
    // steps would be 0 until the last step. With steps at 0 the press is followed directly by the
    // release at the target.
    for (int i = 1; i <= steps; ++i) Move(from + (to - from) * (static_cast<float>(i) / steps));
    Release(to);
  }

  // Pixel at screen (x, y), origin bottom left, as 0xRRGGBB.
  uint32_t Pixel(int x, int y) {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    // The failure value is above 0xFFFFFF, so no real colour can equal it.
    if (!eng->device().ReadPixels(rgba, w, h)) return 0xDEADBEEF;
    // Rows are stored top first, so y is flipped: on a 320 by 480 screen, (10, 0) is in row 479 at
    // byte (479 * 320 + 10) * 4 = 613160. Both coordinates must lie on the screen.
    const size_t i = (static_cast<size_t>(h - 1 - y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
    return (uint32_t{rgba[i]} << 16) | (uint32_t{rgba[i + 1]} << 8) | rgba[i + 2];
  }
  // The whole screen in the device's own order, four bytes a pixel and top row first, for
  // comparing complete frames.
  std::vector<uint8_t> Pixels() {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    eng->device().ReadPixels(rgba, w, h);
    return rgba;
  }

  std::unique_ptr<engine::Engine> eng;
  engine::Camera* camera = nullptr;
  std::vector<std::string> log;
};

}  // namespace uitest
