// What a frame shows with the picture-reading camera effect (the blur) and
// with a scrolled texture: a blur at level 0 draws exactly what no effect
// draws, a blur on a camera that does not clear is skipped, and a texture
// offset moves a sprite's picture inside its rectangle, wrapping around.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/BlurEffect.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/ZoomBlur.h"
#include "engine/render/backend/RenderDevice.h"
#include "engine/render/backend/Texture.h"
#include "support/EngineTest.h"
#include "support/HeadlessEngine.h"

namespace engine {
namespace {

constexpr int kSize = 64;

// 16 x 8 texels: the left half red, the right half blue.
std::shared_ptr<Sprite> HalvesSprite() {
  std::vector<uint8_t> px(16 * 8 * 4);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 16; ++x) {
      uint8_t* p = &px[size_t(y * 16 + x) * 4];
      p[0] = x < 8 ? 255 : 0;
      p[2] = x < 8 ? 0 : 255;
      p[3] = 255;
    }
  auto tex = Texture::FromPixels(16, 8, px);
  tex->SetFilter(TextureFilter::Nearest);
  return Sprite::Create(tex);
}

class CameraImageTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    eng_ = testsupport::MakeHeadlessEngine(kSize, kSize);
    eng_->SetHeadlessDrawing(true);
    GameObject* cam = GameObject::Create("Main Camera");
    cam->transform()->SetPosition({0, 0, -10});
    camera_ = cam->AddComponent<Camera>();
    camera_->SetOrthographicSize(kSize / 200.0f);
    sprite_ = GameObject::Create("Halves")->AddComponent<SpriteRenderer>();
    sprite_->SetSprite(HalvesSprite());
    // 16 x 8 texels at 100 per unit cover the 64 x 64 screen at scale 4 x 8.
    sprite_->transform()->SetLocalScale({4, 8, 1});
  }
  void TearDown() override {
    Material::Find(ZoomBlur::kShader)->SetFloat(ZoomBlur::kLevel, 0);
    eng_.reset();
    EngineTest::TearDown();
  }
  std::vector<uint8_t> Frame() {
    testsupport::RunFrames(*eng_, 1);
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    EXPECT_TRUE(eng_->device().ReadPixels(rgba, w, h));
    return rgba;
  }
  std::array<int, 3> At(const std::vector<uint8_t>& px, int x, int y) {
    const size_t i = (size_t(y) * kSize + x) * 4;
    return {px[i], px[i + 1], px[i + 2]};
  }

  std::unique_ptr<Engine> eng_;
  Camera* camera_ = nullptr;
  SpriteRenderer* sprite_ = nullptr;
};

TEST_F(CameraImageTest, BlurOffDrawsWhatNoEffectDrawsAndTheSharedMaterialTurnsItOn) {
  const auto plain = Frame();
  auto* blur = camera_->gameObject()->AddComponent<BlurEffect>();
  EXPECT_EQ(blur->material(), Material::Find(ZoomBlur::kShader)) << "drives off the shared material";
  EXPECT_EQ(Frame(), plain);
  // Whoever holds the shared material (the blur controller) switches it on.
  Material::Find(ZoomBlur::kShader)->SetFloat(ZoomBlur::kLevel, 8);
  Material::Find(ZoomBlur::kShader)->SetColor(ZoomBlur::kCenter, {0.25f, 0.5f, 0, 0});
  const auto blurred = Frame();
  EXPECT_NE(blurred, plain);
  // Near the red-blue edge right of the centre the two colours mix.
  const auto edge = At(blurred, kSize / 2 + 1, kSize / 2);
  EXPECT_GT(edge[0], 0);
  EXPECT_GT(edge[2], 0);
  blur->SetLevel(0);
  EXPECT_EQ(Frame(), plain);
}

TEST_F(CameraImageTest, BlurOnACameraThatDoesNotClearIsSkipped) {
  const auto plain = Frame();
  camera_->m_clearFlags = Camera::ClearFlags::Depth;
  camera_->gameObject()->AddComponent<BlurEffect>()->SetLevel(8);
  EXPECT_EQ(Frame(), plain);
}

TEST_F(CameraImageTest, TextureOffsetMovesThePictureAndWrapsIt) {
  struct Case {
    Vec2 offset;
    bool redAtLeft, redAtRight;
  };
  const Case cases[] = {
      {{0, 0}, true, false}, {{0.5f, 0}, false, true},     {{-0.5f, 0}, false, true},
      {{1, 0}, true, false}, {{0.5f, 0.25f}, false, true},
  };
  auto material = std::make_shared<Material>();
  sprite_->SetMaterial(material);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.offset.x) + ", " + std::to_string(c.offset.y));
    material->SetMainTextureOffset(c.offset);
    const auto px = Frame();
    EXPECT_EQ(At(px, 4, 32)[0] == 255, c.redAtLeft);
    EXPECT_EQ(At(px, kSize - 5, 32)[0] == 255, c.redAtRight);
    for (int y : {1, 31, 62}) EXPECT_EQ(At(px, 1, y), At(px, 1, 32)) << "whole columns, no gaps";
  }
  // A quarter turn: blue from a quarter to three quarters of the width, red on either side.
  material->SetMainTextureOffset({0.25f, 0});
  const auto px = Frame();
  EXPECT_EQ(At(px, 4, 32)[0], 255);
  EXPECT_EQ(At(px, kSize / 2 + 4, 32)[2], 255);
  EXPECT_EQ(At(px, kSize - 4, 32)[0], 255);
}

}  // namespace
}  // namespace engine
