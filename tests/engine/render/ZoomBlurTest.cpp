// The zoom blur: its passes on the headless rasteriser and on the window
// renderer (SDL's dummy video driver, whose renderer is SDL's software one),
// the same picture run after run, and the camera effect in a frame.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/platform/WindowBackend.h"
#include "engine/render/Material.h"
#include "engine/render/ZoomBlur.h"
#include "engine/render/backend/RenderDevice.h"
#include "engine/render/backend/Texture.h"

namespace engine {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

constexpr int kW = 96, kH = 144;

// Soft bars of colour, a soft-edged disc and a hard-edged dark square.
std::shared_ptr<Texture> Picture() {
  std::vector<uint8_t> px(size_t(kW) * kH * 4);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      uint8_t* p = &px[(size_t(y) * kW + x) * 4];
      const double t = x * 2 * M_PI / 32;
      double rgb[3] = {128 + 60 * std::sin(t), 128 + 60 * std::sin(t + 2.1), 128 + 60 * std::sin(t + 4.2)};
      const double d = std::hypot(x - 60, y - 40);
      const double disc = std::clamp((18 - d) / 8, 0.0, 1.0);
      for (int k = 0; k < 3; ++k) p[k] = uint8_t(std::lround(rgb[k] + (250 - rgb[k]) * disc));
      if (x >= 20 && x < 44 && y >= 90 && y < 120) p[0] = p[1] = p[2] = 10;
      p[3] = 255;
    }
  return Texture::FromPixels(kW, kH, px);
}

// Draws the picture into a camera image, blurs it onto the screen and reads
// the screen.
std::vector<uint8_t> Blurred(RenderDevice& d, const Texture& picture, float level, Vec2 center) {
  auto image = d.CreateTargetTexture(kW, kH);
  EXPECT_TRUE(image) << d.lastError();
  if (!image) return {};
  d.Clear(Color::Black());
  EXPECT_TRUE(d.SetTarget(image));
  const Vertex v[4] = {{{0, 0}, Color::White(), {0, 0}},
                       {{kW, 0}, Color::White(), {1, 0}},
                       {{kW, kH}, Color::White(), {1, 1}},
                       {{0, kH}, Color::White(), {0, 1}}};
  const int idx[6] = {0, 1, 2, 0, 2, 3};
  EXPECT_TRUE(d.DrawTriangles(&picture, v, idx));
  EXPECT_TRUE(d.SetTarget(nullptr));
  Material m(ZoomBlur::kShader);
  m.SetFloat(ZoomBlur::kLevel, level);
  m.SetColor(ZoomBlur::kCenter, {center.x, center.y, 0, 0});
  ZoomBlur blur;
  EXPECT_TRUE(blur.Draw(d, image, m));
  std::vector<uint8_t> px;
  int w = 0, h = 0;
  EXPECT_TRUE(d.ReadPixels(px, w, h)) << d.lastError();
  return px;
}

// Largest difference of any channel between two pictures of the same size.
int MaxDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  EXPECT_EQ(a.size(), b.size());
  int most = 0;
  for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
    most = std::max(most, std::abs(int(a[i]) - int(b[i])));
  return most;
}

struct Level {
  float level;
  Vec2 center;
};
const Level kLevels[] = {{0, {0.5f, 0.5f}}, {1, {0.5f, 0.4f}}, {3, {0.3f, 0.7f}}, {8, {0.5f, 0.4f}}};

// The window renderer here is SDL's OpenGL one on the offscreen video
// driver (Mesa), the renderer a desktop window gets. SDL's own software
// renderer, the last fallback of a window, places textured quads on whole
// texels and is not compared.
TEST(ZoomBlur, WindowRendererAndHeadlessRasteriserGiveTheSamePicture) {
  // Mesa's shader compiler registers its code with the unwinder while the
  // sanitizer's full allocation stacks walk it: the two deadlock.
  if (kAddressSanitizer) GTEST_SKIP() << "Mesa's OpenGL does not run under AddressSanitizer";
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "opengl", SDL_HINT_OVERRIDE);
  PlatformSettings s;
  s.screenWidth = kW;
  s.screenHeight = kH;
  s.windowScale = 1;
  std::string error;
  auto backend = WindowBackend::Create(s, &error);
  SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "", SDL_HINT_OVERRIDE);
  if (!backend) GTEST_SKIP() << "no offscreen OpenGL window: " << error;
  SDL_RendererInfo info;
  SDL_GetRendererInfo(backend->device().native(), &info);
  if (std::string(info.name) != "opengl") GTEST_SKIP() << "no OpenGL renderer, got " << info.name;

  auto soft = RenderDevice::CreateHeadless(kW, kH);
  auto picture = Picture();
  for (const Level& l : kLevels) {
    SCOPED_TRACE(l.level);
    Material m(ZoomBlur::kShader);
    m.SetFloat(ZoomBlur::kLevel, l.level);
    m.SetColor(ZoomBlur::kCenter, {l.center.x, l.center.y, 0, 0});
    const int passes = ZoomBlur::PassesFor(m, kW, kH);
    EXPECT_EQ(passes > 0, l.level > 0);
    // Each pass rounds once on each side: the GPU's bilinear weights and
    // blending keep more bits than the rasteriser's 8-bit weights and
    // integer blend, so a pass may end one level apart, and one more for
    // the copy of the picture into the camera image.
    EXPECT_LE(MaxDifference(Blurred(*soft, *picture, l.level, l.center),
                            Blurred(backend->device(), *picture, l.level, l.center)),
              passes + 1);
  }
}

TEST(ZoomBlur, HeadlessPicturesAreTheSameBytesEveryRun) {
  auto picture = Picture();
  for (const Level& l : kLevels) {
    SCOPED_TRACE(l.level);
    auto a = RenderDevice::CreateHeadless(kW, kH);
    auto b = RenderDevice::CreateHeadless(kW, kH);
    EXPECT_EQ(Blurred(*a, *picture, l.level, l.center), Blurred(*b, *picture, l.level, l.center));
  }
}

// Headless, a pass is one walk over the target; a device that records its
// calls draws the pass's two quads instead, through the rasteriser.
TEST(ZoomBlur, HeadlessPassDrawsWhatItsTwoQuadsDraw) {
  auto picture = Picture();
  for (const Level& l : kLevels) {
    SCOPED_TRACE(l.level);
    auto walked = RenderDevice::CreateHeadless(kW, kH);
    auto drawn = RenderDevice::CreateHeadless(kW, kH);
    std::vector<RenderDevice::DrawCommand> calls;
    drawn->Record(&calls);
    const auto quads = Blurred(*drawn, *picture, l.level, l.center);
    Material m(ZoomBlur::kShader);
    m.SetFloat(ZoomBlur::kLevel, l.level);
    m.SetColor(ZoomBlur::kCenter, {l.center.x, l.center.y, 0, 0});
    // Texel weights can differ by 1/256 where the quads' snapped corners
    // move a sample: one level per pass at most.
    EXPECT_LE(MaxDifference(Blurred(*walked, *picture, l.level, l.center), quads),
              ZoomBlur::PassesFor(m, kW, kH));
  }
}

TEST(ZoomBlur, StreaksGrowWithTheLevelAndAwayFromTheCentre) {
  auto d = RenderDevice::CreateHeadless(kW, kH);
  auto picture = Picture();
  const Vec2 c{0.5f, 0.5f};
  const auto sharp = Blurred(*d, *picture, 0, c);
  auto at = [&](const std::vector<uint8_t>& px, int x, int yUp) {
    const size_t i = (size_t(kH - 1 - yUp) * kW + x) * 4;
    return std::array<int, 3>{px[i], px[i + 1], px[i + 2]};
  };
  int previous = 0;
  for (float level : {1.0f, 3.0f, 8.0f}) {
    SCOPED_TRACE(level);
    const auto blurred = Blurred(*d, *picture, level, c);
    const int change = MaxDifference(sharp, blurred);
    EXPECT_GT(change, previous) << "a higher level blurs more";
    previous = change;
    // The pixel's centre lies half a pixel from the blur's: one level at most.
    for (int k = 0; k < 3; ++k)
      EXPECT_NEAR(at(blurred, kW / 2, kH / 2)[k], at(sharp, kW / 2, kH / 2)[k], 1)
          << "the centre stays sharp";
  }
  EXPECT_EQ(ZoomBlur::Passes(0), 0);
  EXPECT_EQ(ZoomBlur::Passes(1e6f), ZoomBlur::kMaxPasses);
}

}  // namespace
}  // namespace engine
