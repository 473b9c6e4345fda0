#include <cstdint>
#include <vector>

#include "engine/content/SceneManager.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/backend/RenderDevice.h"
#include "support/EngineTest.h"
#include "support/HeadlessEngine.h"

namespace {

class HeadlessShotTest : public testsupport::EngineTest {
 protected:
  std::vector<uint8_t> Shoot(int frames, bool draw = true) {
    engine::StateReset::ResetAll();
    auto eng = testsupport::MakeHeadlessEngine(320, 568);
    eng->SetHeadlessDrawing(draw);
    EXPECT_TRUE(engine::SortingLayers::LoadFromResources().ok());
    engine::Status s = eng->Start("Demo");
    EXPECT_TRUE(s.ok()) << s.message();
    testsupport::RunFrames(*eng, frames);
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    EXPECT_TRUE(eng->device().ReadPixels(rgba, w, h));
    EXPECT_EQ(w, 320);
    EXPECT_EQ(h, 568);
    width_ = w;
    drawnFrames_ = eng->drawnFrames();
    return rgba;
  }
  // Pixel at (x, y) from the top-left, as 0xRRGGBB.
  uint32_t At(const std::vector<uint8_t>& rgba, int x, int y) const {
    const size_t i = (static_cast<size_t>(y) * width_ + x) * 4;
    return (uint32_t{rgba[i]} << 16) | (uint32_t{rgba[i + 1]} << 8) | rgba[i + 2];
  }
  int width_ = 0;
  long long drawnFrames_ = 0;  // of the last Shoot
};

TEST_F(HeadlessShotTest, DemoSceneRendersTheSameBytesTwiceWithSpritesInOrder) {
  const std::vector<uint8_t> first = Shoot(3);
  const std::vector<uint8_t> second = Shoot(3);
  EXPECT_EQ(drawnFrames_, 3);
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first, second);

  // The floor of the wall sprite, the door panel above it, and the key (its
  // sorting layer is above the door's) where the two overlap.
  EXPECT_EQ(At(first, 20, 540), 0x3B2A22u);
  EXPECT_EQ(At(first, 160, 250), 0x7E5838u);
  EXPECT_EQ(At(first, 199, 409), 0xE0B94Au);
}

TEST_F(HeadlessShotTest, FramesNobodyLooksAtAreNotDrawn) {
  // The screen keeps the black it was created with: no camera cleared it and
  // no sprite was rasterised.
  const std::vector<uint8_t> screen = Shoot(3, false);
  EXPECT_EQ(drawnFrames_, 0);
  ASSERT_FALSE(screen.empty());
  for (size_t i = 0; i < screen.size(); i += 4) {
    ASSERT_EQ(At(screen, int(i / 4 % 320), int(i / 4 / 320)), 0u) << "pixel " << i / 4;
  }
}

}  // namespace
