// The grey image: the keyword on its own material, surviving material
// rebuilds, and the grey picture on screen.

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/backend/RenderDevice.h"
#include "engine/render/backend/Texture.h"
#include "widgets/buttons/TBImageGray.h"
#include "widgets/input/PointerTest.h"

namespace pointertest {
namespace {

using Tamber::TBImageGray;

class ImageGrayTest : public PointerTest {
 protected:
  // The box covers the middle of the canvas, so the centre pixel of the screen lies inside the red
  // picture. The closing frame lets the component take its image and draws the first picture,
  // which the tests read.
  void SetUp() override {
    PointerTest::SetUp();
    m_engine->SetHeadlessDrawing(true);  // the tests read the screen
    engine::GameObject* go = UIBox("Picture", {0, 0}, {200, 200});
    std::vector<uint8_t> px;
    for (int i = 0; i < 8 * 8; ++i) px.insert(px.end(), {230, 30, 30, 255});
    go->GetComponent<engine::Image>()->SetSprite(
        engine::Sprite::Create(engine::Texture::FromPixels(8, 8, px)));
    gray = go->AddComponent<TBImageGray>();
    image = go->GetComponent<engine::Image>();
    Frames(1);
  }
  // No material counts as not grey.
  static bool Keyword(const std::shared_ptr<engine::Material>& m) {
    return m && m->IsKeywordEnabled(engine::Graphic::kGreyKeyword);
  }
  // The centre pixel of the screen.
  std::array<int, 3> CentrePixel() {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    EXPECT_TRUE(m_engine->device().ReadPixels(rgba, w, h));
    // Pixels lie row by row with four bytes each. On a 4 by 2 screen the centre is row 1, column
    // 2: (1 * 4 + 2) * 4 = 24. The cast keeps the product out of int.
    const size_t i = (static_cast<size_t>(h / 2) * w + w / 2) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2]};
  }

  TBImageGray* gray = nullptr;
  engine::Image* image = nullptr;
};

TEST_F(ImageGrayTest, TakesItsImageWithAMaterialOfTheUIShader) {
  EXPECT_EQ(gray->m_image.Get(), image);
  ASSERT_TRUE(image->m_material);
  EXPECT_EQ(image->m_material->shader(), "TamberUI/Default");
  EXPECT_EQ(gray->material(), image->m_material);
  EXPECT_FALSE(Keyword(image->m_material));
}

TEST_F(ImageGrayTest, TheSwitchGreysThePictureOnScreen) {
  const auto colour = CentrePixel();
  // The source is 230 red against 30 green, so a margin of 100 proves that the picture is really
  // drawn in colour before the switch.
  EXPECT_GT(colour[0], colour[1] + 100);
  gray->SetIsGray(true);
  EXPECT_TRUE(Keyword(gray->material()));
  // The keyword changes at once, but the screen only with the next drawn frame.
  Frames(1);
  const auto grey = CentrePixel();
  EXPECT_NEAR(grey[0], grey[1], 2);
  EXPECT_NEAR(grey[1], grey[2], 2);
  gray->SetIsGray(false);
  Frames(1);
  EXPECT_EQ(CentrePixel(), colour);
}

TEST_F(ImageGrayTest, TheGreyStateSurvivesAMaterialRebuild) {
  gray->SetIsGray(true);
  // A clone, because the keyword is about to be switched on it and the found material is shared.
  auto replacement = engine::Material::Find("TamberUI/Default")->Clone();
  image->SetMaterial(replacement);
  // Asking for the material to render is what lets the component act on the replacement: it puts
  // the keyword on it and takes it as its own.
  const auto& rendered = image->materialForRendering();
  EXPECT_EQ(rendered, replacement);
  EXPECT_TRUE(Keyword(replacement));
  EXPECT_EQ(gray->material(), replacement);
}

TEST_F(ImageGrayTest, TheSharedMaterialsAreNeverSwitched) {
  gray->SetIsGray(true);
  image->SetMaterial(nullptr);  // back to the engine's shared default
  const auto& rendered = image->materialForRendering();
  // The rendered material is grey while the default is not, so the component must have put a copy
  // in its place. Switching the default itself would grey every graphic that uses it.
  EXPECT_TRUE(Keyword(rendered));
  EXPECT_FALSE(Keyword(engine::Graphic::defaultMaterial()));
  EXPECT_FALSE(Keyword(engine::Material::Find("TamberUI/Default")));
}

TEST_F(ImageGrayTest, SettingTheSameValueDoesNothing) {
  gray->material()->EnableKeyword(engine::Graphic::kGreyKeyword);
  gray->SetIsGray(false);  // already false: the keyword set by hand stays
  EXPECT_TRUE(Keyword(gray->material()));
}

}  // namespace
}  // namespace pointertest
