// The window path of RenderDevice, on SDL's dummy video driver (whose
// renderer is SDL's software one, drawing into the window surface).

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/platform/WindowBackend.h"
#include "engine/render/backend/RenderDevice.h"
#include "engine/render/backend/Texture.h"

namespace engine {
namespace {

// Gives each test a new window backend. The backend owns the device, so a reference from device()
// is valid only while backend_ is set.
class RenderWindowDevice : public ::testing::Test {
 protected:
  void SetUp() override {
    // This must come before the backend is created, since SDL picks its video driver when video
    // starts. Override priority also beats a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    PlatformSettings s;
    // Width and height differ, so a mix-up of the two shows in the size checks.
    s.screenWidth = 32;
    s.screenHeight = 48;
    s.windowScale = 1;
    std::string error;
    backend_ = WindowBackend::Create(s, &error);
    ASSERT_TRUE(backend_) << error;
  }
  std::array<int, 4> At(const std::vector<uint8_t>& px, int w, int h, int x, int yUp) {
    // Rows are stored from the top, so y is flipped: yUp 0 in a 48-row image is stored row 47.
    const size_t i = (size_t(h - 1 - yUp) * w + x) * 4;
    return {px[i], px[i + 1], px[i + 2], px[i + 3]};
  }
  std::unique_ptr<WindowBackend> backend_;
};

std::array<Vertex, 4> QuadVerts(float x0, float y0, float x1, float y1, Color c) {
  return {Vertex{{x0, y0}, c, {0, 0}}, Vertex{{x1, y0}, c, {1, 0}}, Vertex{{x1, y1}, c, {1, 1}},
          Vertex{{x0, y1}, c, {0, 1}}};
}
constexpr std::array<int, 6> kIdx = {0, 1, 2, 0, 2, 3};

TEST_F(RenderWindowDevice, DrawsColouredAndTexturedGeometryWithYUp) {
  RenderDevice& d = backend_->device();
  EXPECT_FALSE(d.headless());
  ASSERT_NE(d.native(), nullptr);
  d.Clear(Color::Black());
  ASSERT_TRUE(d.DrawTriangles(nullptr, QuadVerts(0, 0, 32, 8, Color(1, 0, 0)), kIdx)) << d.lastError();

  std::vector<uint8_t> green(16 * 16 * 4);
  // The buffer starts as zeros. Only green and alpha are set, which makes every texel opaque
  // green, so stretching 16 x 16 over 32 x 8 gives the same colour under either filter.
  for (size_t i = 0; i < green.size(); i += 4) green[i + 1] = green[i + 3] = 255;
  auto tex = Texture::FromPixels(16, 16, green);
  ASSERT_TRUE(d.DrawTriangles(tex.get(), QuadVerts(0, 40, 32, 48, Color::White()), kIdx)) << d.lastError();

  std::vector<uint8_t> px;
  int w = 0, h = 0;
  // Read before Present, because SDL does not promise what the back buffer holds after it has been
  // presented.
  ASSERT_TRUE(d.ReadPixels(px, w, h)) << d.lastError();
  ASSERT_EQ(w, 32);
  ASSERT_EQ(h, 48);
  EXPECT_EQ(At(px, w, h, 16, 4), (std::array<int, 4>{255, 0, 0, 255})) << "bottom band";
  EXPECT_EQ(At(px, w, h, 16, 44), (std::array<int, 4>{0, 255, 0, 255})) << "top band";
  EXPECT_EQ(At(px, w, h, 16, 24), (std::array<int, 4>{0, 0, 0, 255}));
  d.Present();

  // The texture outlives the window's renderer without touching it again,
  // and uploads itself to the next device.
  backend_.reset();
  // The device behind d was destroyed with the backend, so d must not be used from here on. Only
  // the texture carries over.
  auto headless = RenderDevice::CreateHeadless(4, 4);
  ASSERT_TRUE(headless->DrawTriangles(tex.get(), QuadVerts(0, 0, 4, 4, Color::White()), kIdx));
  std::vector<uint8_t> hp;
  ASSERT_TRUE(headless->ReadPixels(hp, w, h));
  EXPECT_EQ(At(hp, w, h, 1, 1), (std::array<int, 4>{0, 255, 0, 255}));
}

TEST_F(RenderWindowDevice, RenderTargetsWorkOnTheWindowRenderer) {
  RenderDevice& d = backend_->device();
  auto target = d.CreateTargetTexture(8, 8);
  ASSERT_TRUE(target) << d.lastError();
  ASSERT_TRUE(d.SetTarget(target)) << d.lastError();
  ASSERT_TRUE(d.DrawTriangles(nullptr, QuadVerts(0, 0, 8, 4, Color(0, 0, 1)), kIdx));
  std::vector<uint8_t> px;
  int w = 0, h = 0;
  ASSERT_TRUE(d.ReadPixels(px, w, h)) << d.lastError();
  ASSERT_EQ(w, 8);
  EXPECT_EQ(At(px, w, h, 2, 1), (std::array<int, 4>{0, 0, 255, 255}));
  // Drawing covered rows 0 to 3 of the target, so row 6 still has the alpha it was created with.
  EXPECT_EQ(At(px, w, h, 2, 6)[3], 0) << "created transparent";
  ASSERT_TRUE(d.SetTarget(nullptr));
  // The height is the window's 48 again and no longer the target's 8.
  EXPECT_EQ(d.targetHeight(), 48);
}

}  // namespace
}  // namespace engine
