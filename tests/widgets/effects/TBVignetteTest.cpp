/*
 * These tests render single frames of a vignette effect in a headless engine and check it at three
 * levels: the values handed to its material, the pixels that reach the screen, and the falloff
 * function by itself. The fixture builds one orthographic camera with a white background and the
 * effect attached, so a red value of 255 means untouched and 0 means fully covered by the default
 * black. A test changes settings on the component first and then runs a frame, because uniforms
 * and pixels are read from the frame drawn last.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/backend/RenderDevice.h"
#include "support/EngineTest.h"
#include "support/HeadlessEngine.h"
#include "widgets/TamberTypes.h"
#include "widgets/effects/TBBloomComponent.h"
#include "widgets/effects/TBVignetteComponent.h"
#include "widgets/effects/TBVignetteShader.h"

namespace {

using engine::Color;
using engine::GameObject;
using Tamber::TBVignetteComponent;
using U = TBVignetteComponent::Uniforms;

// A 320 x 568 screen; the camera shows 10 world units of height (56.8 px per unit).
class TBVignetteTest : public testsupport::EngineTest {
 protected:
  // The type registration and the engine come before the camera object and its components. The
  // orthographic size is half the visible height, so 5 gives 568 / 10 = 56.8 pixels per world
  // unit.
  void SetUp() override {
    EngineTest::SetUp();
    Tamber::RegisterTamberTypes();
    engine_ = testsupport::MakeHeadlessEngine(320, 568);
    engine_->SetHeadlessDrawing(true);  // the tests read the screen
    cameraGo = GameObject::Create("Main Camera");
    cameraGo->SetTag("MainCamera");
    cameraGo->transform()->SetLocalPosition({0, 0, -10});
    camera = cameraGo->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(5);
    camera->SetBackgroundColor(Color::White());
    vignette = cameraGo->AddComponent<TBVignetteComponent>();
  }
  // Red channel of the pixel at x, y (pixels from the bottom left).
  int Red(int x, int y) {
    // Rows are stored from the top down, so y is flipped: y = 0 reads row 567. Each pixel takes
    // four bytes, and the first one is red.
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    EXPECT_TRUE(engine_->device().ReadPixels(rgba, w, h));
    return rgba[(static_cast<size_t>(h - 1 - y) * w + x) * 4];
  }
  void Frame() { testsupport::RunFrames(*engine_, 1); }
  std::unique_ptr<engine::Engine> engine_;
  GameObject* cameraGo = nullptr;
  engine::Camera* camera = nullptr;
  TBVignetteComponent* vignette = nullptr;
};

TEST_F(TBVignetteTest, UniformsComeFromTheProjectedCentreAndTheSettings) {
  struct Case {
    engine::Vec3 cameraPos;
    engine::Vec2 center;
    engine::Vec2 uv;
  };
  // Expected uv is the screen pixel divided by the screen size. With the camera at the origin,
  // centre {1, 2} lands at 160 + 56.8 = 216.8 and 284 + 113.6 = 397.6. Moving the camera to {1,
  // -1} leaves an offset of {0, 3}, hence 284 + 170.4 = 454.4.
  const Case cases[] = {
      {{0, 0, -10}, {0, 0}, {0.5f, 0.5f}},
      {{0, 0, -10}, {1, 2}, {216.8f / 320, 397.6f / 568}},
      {{1, -1, -10}, {1, 2}, {0.5f, 454.4f / 568}},
      {{0, 0, -10}, {-10, 0}, {(160 - 568.0f) / 320, 0.5f}},  // off screen is allowed
  };
  vignette->m_Color = {0.1f, 0.2f, 0.3f, 1};
  vignette->SetIntensity(0.8f);
  vignette->m_Smooth = 0.25f;
  for (const Case& c : cases) {
    cameraGo->transform()->SetLocalPosition(c.cameraPos);
    vignette->SetCenterPos(c.center);
    Frame();
    EXPECT_NEAR(vignette->m_uvPos.x, c.uv.x, 1e-4f);
    EXPECT_NEAR(vignette->m_uvPos.y, c.uv.y, 1e-4f);
    // A fatal check, because the lines below dereference the material.
    ASSERT_TRUE(vignette->m_Material);
    EXPECT_EQ(vignette->m_Material->shader(), "Hidden/TBVignetteShader");
    const Color center = vignette->m_Material->GetColor(U::_Vignette_Center);
    EXPECT_NEAR(center.r, c.uv.x, 1e-4f);
    EXPECT_NEAR(center.g, c.uv.y, 1e-4f);
    EXPECT_EQ(center.b, 0);
    EXPECT_EQ(center.a, 0);
    EXPECT_EQ(vignette->m_Material->GetColor(U::_Vignette_Color), Color(0.1f, 0.2f, 0.3f, 1));
    EXPECT_EQ(vignette->m_Material->GetColor(U::_Vignette_Settings), Color(0.8f, 0.25f, 0, 0));
  }
}

TEST_F(TBVignetteTest, IntensityIsClamped) {
  // Pairs of input and stored value: the range is -0.01 to 1.5, and both ends are themselves
  // allowed.
  const float cases[][2] = {{0.5f, 0.5f}, {1.5f, 1.5f}, {2, 1.5f}, {-0.01f, -0.01f}, {-1, -0.01f}};
  for (const auto& c : cases) {
    vignette->SetIntensity(c[0]);
    EXPECT_FLOAT_EQ(vignette->Intensity(), c[1]);
  }
  TBVignetteComponent fresh;
  EXPECT_EQ(fresh.m_Color, Color(0, 0, 0, 1));
  EXPECT_FLOAT_EQ(fresh.Intensity(), 1);
  EXPECT_FLOAT_EQ(fresh.m_Smooth, 0.01f);
}

TEST_F(TBVignetteTest, DarkensTheEdgesAndLeavesTheCentreClear) {
  // With the default smoothness of 0.01, a point 100 px out keeps 0.61 ^ 0.01, about 0.995, or
  // roughly 254 of 255. That is why the limit is 250 and not 255.
  Frame();
  EXPECT_EQ(Red(160, 284), 255) << "centre";
  EXPECT_GE(Red(160, 284 + 100), 250) << "inside the disc, hard edge";
  EXPECT_EQ(Red(2, 2), 0) << "corner";
  EXPECT_EQ(Red(160, 560), 0) << "top edge, outside the disc";
  EXPECT_EQ(Red(160, 284 + 170), 0) << "just outside the disc (radius 160 px)";
}

TEST_F(TBVignetteTest, SmoothnessWidensTheFalloffAndZeroIntensitySwitchesItOff) {
  vignette->m_Smooth = 1;
  Frame();
  // d = 100 / 160: clear = 1 - d^2 = 0.61.
  EXPECT_NEAR(Red(160, 284 + 100), 155, 6);
  EXPECT_GT(Red(160, 284 + 40), Red(160, 284 + 100)) << "darker further out";
  vignette->SetIntensity(0);
  Frame();
  EXPECT_EQ(Red(2, 2), 255);
  EXPECT_EQ(Red(160, 560), 255);
}

TEST_F(TBVignetteTest, TheClearAreaFollowsTheCentrePoint) {
  // The probe at 284 + 170 is 0.4 px from the new centre. The one at 284 - 100 is about 270 px
  // away, well beyond the 160 px radius.
  vignette->SetCenterPos({0, 3});  // 170.4 px above the middle
  Frame();
  EXPECT_EQ(Red(160, 284 + 170), 255);
  EXPECT_EQ(Red(160, 284 - 100), 0);
  vignette->m_Color = {1, 0, 0, 1};
  Frame();
  EXPECT_EQ(Red(160, 284 - 100), 255) << "red edge";
}

TEST_F(TBVignetteTest, ClearFactorAtKnownDistances) {
  using Tamber::TBVignetteShader;
  // The arguments are distance and smoothness. Inside the disc the results fit (1 - d^2) ^
  // smoothness: for d = 0.5 that is 0.75, and squared 0.5625. From d = 1 outwards the result is 0.
  EXPECT_FLOAT_EQ(TBVignetteShader::ClearFactor(0, 0.5f), 1);
  EXPECT_FLOAT_EQ(TBVignetteShader::ClearFactor(0.5f, 1), 0.75f);
  EXPECT_FLOAT_EQ(TBVignetteShader::ClearFactor(0.5f, 2), 0.5625f);
  EXPECT_FLOAT_EQ(TBVignetteShader::ClearFactor(1, 0.01f), 0);
  EXPECT_FLOAT_EQ(TBVignetteShader::ClearFactor(3, 1), 0);
  EXPECT_FLOAT_EQ(TBVignetteShader::ClearFactor(0.9f, 0), 1) << "smoothness 0: a hard edge";
}

TEST_F(TBVignetteTest, BloomKeepsItsSettingsAndDrawsNothing) {
  // The vignette has to be off here, since it would blacken the corner pixel that is expected to
  // stay white.
  vignette->SetEnabled(false);
  auto* bloom = cameraGo->AddComponent<Tamber::TBBloomComponent>();
  bloom->intensity = 2;
  bloom->threshold = 0.5f;
  Frame();
  EXPECT_EQ(Red(2, 2), 255);
  EXPECT_EQ(Red(160, 284), 255);
  EXPECT_STREQ(Tamber::TBBloomComponent::Uniforms::_Bloom_Settings, "_Bloom_Settings");
}

}  // namespace
