#pragma once
// Fixture for pointer tests through the real input path: a headless engine
// whose start-up runs the director (input module, UI canvas), a scene with a
// main camera, and helpers that inject touches and run frames.
//
// Screen 320 x 568 (the reference aspect): the UI canvas is 640 x 1136 units
// at 0.5 pixels per unit, the camera sees 5.68 world units above and below
// its centre (50 pixels per unit).

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/events/BaseInput.h"
#include "engine/loop/Engine.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "framework/director/TBDirector.h"
#include "framework/director/TBLaunchApp.h"
#include "framework/director/TBLaunchRegistry.h"
#include "framework/ui/TBUICanvas.h"
#include "framework/ui/TBUIMananger.h"
#include "framework/ui/UITestRoot.h"
#include "support/DirectorRun.h"
#include "support/EngineTest.h"
#include "support/HeadlessEngine.h"
#include "widgets/TamberTypes.h"
#include "widgets/input/TBInputModule.h"

namespace pointertest {

class PointerTest : public testsupport::EngineTest {
 protected:
  static constexpr int kWidth = 320;
  static constexpr int kHeight = 568;

  void SetUp() override {
    EngineTest::SetUp();
    Tamber::RegisterTamberTypes();
    engine::Resources::SetRoot(m_root.path());
    ASSERT_TRUE(engine::SortingLayers::LoadFromResources().ok());
    m_root.Write("Scenes/PointerScene.scene.json",
                 R"({"objects": [{"name": "Main Camera", "tag": "MainCamera",
                     "components": [{"type": "Camera", "backgroundColor": "#203040"}]}]})");
    m_engine = testsupport::MakeHeadlessEngine(kWidth, kHeight);
    const engine::Status started = testsupport::StartDirector(*m_engine, "PointerScene");
    ASSERT_TRUE(started.ok()) << started.message();
    module = dynamic_cast<Tamber::TBInputModule*>(Tamber::TBDirector::SP()->TBInputModule());
    ASSERT_NE(module, nullptr);
    camera = Tamber::TBDirector::SP()->MainCamera();
    ASSERT_NE(camera, nullptr);
    Frames(1);
  }
  void TearDown() override {
    testsupport::StopDirector();
    m_engine.reset();
    engine::SortingLayers::Set({"Default"});
    EngineTest::TearDown();
  }

  void Frames(int n) { testsupport::RunFrames(*m_engine, n); }

  // A touch that begins, stays for `holdFrames` frames, and ends; then one
  // frame without any finger.
  void Tap(engine::Vec2 at, int holdFrames = 1) { testsupport::Tap(*m_engine, at, holdFrames); }
  // Presses, moves in `steps` frames to `to`, releases there.
  void Drag(engine::Vec2 from, engine::Vec2 to, int steps, int finger = 0) {
    engine::Input::InjectTouch(finger, engine::TouchPhase::Began, from);
    Frames(1);
    for (int i = 1; i <= steps; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(steps);
      engine::Input::InjectTouch(finger, engine::TouchPhase::Moved, engine::Vec2::Lerp(from, to, t));
      Frames(1);
    }
    engine::Input::InjectTouch(finger, engine::TouchPhase::Ended, to);
    Frames(2);
  }

  // A UI rectangle under the persistent UI canvas, in canvas units around
  // its centre, with an image that takes pointer hits.
  engine::GameObject* UIBox(const char* name, engine::Vec2 center, engine::Vec2 size,
                            engine::Transform* parent = nullptr) {
    engine::GameObject* go = engine::GameObject::CreateUI(name);
    if (!parent) parent = Tamber::TBDirector::SP()->TBUICanvas()->transform();
    go->transform()->SetParent(parent, false);
    auto* rt = static_cast<engine::RectTransform*>(go->transform());
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(center);
    go->AddComponent<engine::Image>();
    return go;
  }
  // Screen pixel of a point in canvas units (canvas centre = screen centre).
  static engine::Vec2 UIToScreen(engine::Vec2 canvasUnits) {
    return {kWidth / 2.0f + canvasUnits.x * 0.5f, kHeight / 2.0f + canvasUnits.y * 0.5f};
  }

  // A scene object with a box collider of `size` world units at `pos`.
  engine::GameObject* SceneBox(const char* name, engine::Vec3 pos, engine::Vec2 size = {1, 1}) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(pos);
    go->AddComponent<engine::BoxCollider2D>()->SetSize(size);
    return go;
  }
  engine::Vec2 WorldToScreen(engine::Vec3 world) const {
    const engine::Vec3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
  }

  uitest::TestRoot m_root;
  std::unique_ptr<engine::Engine> m_engine;
  Tamber::TBInputModule* module = nullptr;
  engine::Camera* camera = nullptr;
};

}  // namespace pointertest
