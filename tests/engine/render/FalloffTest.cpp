/*
 * Checks the alpha table of a radial falloff and the discs drawn with it. The table tests compare
 * entries with the formula directly; most picture tests go through Draw, which paints a black
 * falloff on white, so a lower red value means more alpha. SDL's picture is compared with the
 * headless one under a wider tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/render/backend/RenderDevice.h"
#include "engine/render/backend/SoftFalloff.h"

namespace engine {
namespace {

using soft::kFalloffSteps;

TEST(Falloff, TableFollowsThePowerLawWithinOneLevel) {
  for (double s : {0.01, 0.25, 0.5, 1.0, 2.0, 7.5}) {
    std::vector<uint8_t> alpha(kFalloffSteps + 1);
    // Smoothness goes in as 16.16 fixed point: 0.25 becomes 16384.
    soft::MakeFalloffTable(std::llround(s * 65536), alpha.data());
    for (int i = 0; i <= kFalloffSteps; ++i) {
      // The index runs over the squared distance from the centre, not the distance: at smoothness
      // 0.5, three quarters of the way along gives 255 * (1 - sqrt(0.25)) = 127.5.
      const double expected = 255 * (1 - std::pow(1 - double(i) / kFalloffSteps, s));
      ASSERT_NEAR(alpha[size_t(i)], expected, 1.0) << "smoothness " << s << ", entry " << i;
      if (i > 0) {
        ASSERT_GE(alpha[size_t(i)], alpha[size_t(i) - 1]) << "never lighter further out";
      }
    }
  }
}

TEST(Falloff, ZeroSmoothnessIsAHardEdge) {
  std::vector<uint8_t> alpha(kFalloffSteps + 1);
  soft::MakeFalloffTable(0, alpha.data());
  // (1 - t)^0 is 1 for t below 1, so only the last entry, the rim, is opaque.
  for (int i = 0; i < kFalloffSteps; ++i) ASSERT_EQ(alpha[size_t(i)], 0) << i;
  EXPECT_EQ(alpha[kFalloffSteps], 255);
}

struct Picture {
  std::vector<uint8_t> rgba;
  int w = 0, h = 0;
  // Rows are stored top first while yUp counts from the bottom: with h = 48, yUp 0 reads row 47.
  int Red(int x, int yUp) const { return rgba[(size_t(h - 1 - yUp) * w + x) * 4]; }
};

Picture Draw(float smoothness, std::optional<Rect> clip = std::nullopt) {
  auto device = RenderDevice::CreateHeadless(64, 48);
  device->Clear(Color::White());
  device->SetClip(clip);
  EXPECT_TRUE(device->DrawFalloff({32, 24}, 20, smoothness, Color::Black())) << device->lastError();
  Picture p;
  EXPECT_TRUE(device->ReadPixels(p.rgba, p.w, p.h));
  return p;
}

TEST(Falloff, ClearCentreDarkRimAndColourOutside) {
  const Picture p = Draw(1);
  EXPECT_EQ(p.Red(32, 24), 255) << "centre";
  // Pixel centre 10.5 px out of 20: d^2 = 0.276, clear = 0.724.
  EXPECT_NEAR(p.Red(42, 24), 185, 2);
  // Pixel centres 42.5 and 21.5 both lie 10.5 from x = 32; 34.5 and 13.5 do the same about y = 24.
  EXPECT_EQ(p.Red(42, 24), p.Red(21, 24)) << "symmetric about the centre";
  EXPECT_EQ(p.Red(32, 34), p.Red(32, 13));
  EXPECT_EQ(p.Red(0, 0), 0) << "corner, outside the disc";
  EXPECT_EQ(p.Red(53, 24), 0) << "just outside the radius";
}

TEST(Falloff, KeepsToTheClip) {
  // The colour also fills the area beyond the disc, so only the clip keeps the right half white.
  const Picture p = Draw(1, Rect{0, 0, 32, 48});
  EXPECT_EQ(p.Red(0, 0), 0);
  EXPECT_EQ(p.Red(63, 0), 255) << "right of the clip";
}

// The bytes of one drawing, fixed: the same on every machine and build.
TEST(Falloff, PictureBytesAreFixed) {
  const Picture p = Draw(0.5f);
  uint64_t hash = 1469598103934665603ull;  // FNV-1a
  for (uint8_t b : p.rgba) hash = (hash ^ b) * 1099511628211ull;
  EXPECT_EQ(hash, 338220651905048659ull);
}

// SDL's renderers stretch a mask made from the same table over the disc.
TEST(Falloff, SdlRendererDrawsTheSameFalloffThroughAMask) {
  auto device = RenderDevice::CreateSdlSoftware(64, 48);
  ASSERT_TRUE(device);
  device->Clear(Color::White());
  ASSERT_TRUE(device->DrawFalloff({32, 24}, 20, 1, Color::Black())) << device->lastError();
  Picture sdl;
  ASSERT_TRUE(device->ReadPixels(sdl.rgba, sdl.w, sdl.h));
  const Picture soft = Draw(1);
  EXPECT_GE(sdl.Red(32, 24), 250) << "centre";
  EXPECT_EQ(sdl.Red(0, 0), 0) << "corner";
  EXPECT_EQ(sdl.Red(63, 47), 0) << "corner";
  EXPECT_NEAR(sdl.Red(42, 24), soft.Red(42, 24), 12);
  EXPECT_NEAR(sdl.Red(32, 38), soft.Red(32, 38), 12);
}

// The radius must be positive and finite, and a NaN centre is refused as well.
TEST(Falloff, RefusesARadiusOutOfRange) {
  auto device = RenderDevice::CreateHeadless(8, 8);
  EXPECT_FALSE(device->DrawFalloff({4, 4}, 0, 1, Color::Black()));
  EXPECT_FALSE(device->DrawFalloff({4, 4}, std::numeric_limits<float>::infinity(), 1, Color::Black()));
  EXPECT_FALSE(device->DrawFalloff({NAN, 4}, 4, 1, Color::Black()));
}

}  // namespace
}  // namespace engine
