/*
 * Draws small scenes on a headless RenderDevice, reads the pixels back and compares them with
 * colours worked out by hand. Most tests go through the same helpers: a device is made, cleared,
 * given quads or raw triangles, and read into a Shot that can be indexed with y up. Target, clip
 * and pixels are state held by the device, so the order of SetTarget, SetClip, Clear and draw
 * calls decides what a read returns. Textures are shared objects that can outlive a device, and
 * one test draws the same texture on three of them.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/render/backend/RenderDevice.h"
#include "engine/render/backend/Texture.h"

namespace engine {
namespace {

using Rgba = std::array<int, 4>;

constexpr Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255}, kBlack{0, 0, 0, 255};

// Pixels of the current target; At() takes y up from the bottom row.
struct Shot {
  // Four bytes per pixel, with the top row first, which is the reverse of the y direction used for
  // drawing.
  std::vector<uint8_t> rgba;
  int w = 0, h = 0;
  Rgba At(int x, int yUp) const {
    // For an 8 x 8 shot, At(2, 1) is stored row 8 - 1 - 1 = 6, pixel 6 * 8 + 2 = 50, byte 200.
    // There is no bounds check, so x and yUp must lie inside the shot.
    const size_t i = (size_t(h - 1 - yUp) * w + x) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
  }
};

Shot Read(RenderDevice& d) {
  Shot s;
  // ReadPixels sets w and h from whatever target is current, so after SetTarget the shot has the
  // size of that texture and not of the screen.
  EXPECT_TRUE(d.ReadPixels(s.rgba, s.w, s.h)) << d.lastError();
  return s;
}

// Two triangles covering [x0,x1] x [y0,y1] with uv 0..1.
struct Quad {
  std::array<Vertex, 4> v;
  // Both triangles use the diagonal from corner 0 to corner 2, so the corners must stay in order
  // around the quad, as the constructor lays them out.
  static constexpr std::array<int, 6> kIndices{0, 1, 2, 0, 2, 3};
  Quad(float x0, float y0, float x1, float y1, Color c = Color::White()) {
    v[0] = {{x0, y0}, c, {0, 0}};
    v[1] = {{x1, y0}, c, {1, 0}};
    v[2] = {{x1, y1}, c, {1, 1}};
    v[3] = {{x0, y1}, c, {0, 1}};
  }
};

bool Draw(RenderDevice& d, const Texture* t, const Quad& q, BlendMode b = BlendMode::Normal) {
  return d.DrawTriangles(t, q.v, Quad::kIndices, b);
}

// 2x2 texture, rows top to bottom: red green / blue white.
std::shared_ptr<Texture> FourColours() {
  const std::vector<uint8_t> px = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
  auto t = Texture::FromPixels(2, 2, px);
  EXPECT_TRUE(t);
  // Nearest filtering gives each pixel one unmixed texel, which lets the tests compare colours
  // exactly. The linear test switches this off again.
  t->SetFilter(TextureFilter::Nearest);
  return t;
}

std::unique_ptr<RenderDevice> Headless(int w, int h) {
  std::string error;
  auto d = RenderDevice::CreateHeadless(w, h, &error);
  // A failed creation is reported here with its message, but the null pointer is still returned to
  // the caller.
  EXPECT_TRUE(d) << error;
  return d;
}

void ExpectNear(Rgba got, Rgba want, int tolerance, const char* what) {
  for (int c = 0; c < 4; ++c) EXPECT_NEAR(got[c], want[c], tolerance) << what << " channel " << c;
}

TEST(RenderDevice, PlainQuadCoversExactlyItsPixelsWithYUp) {
  auto d = Headless(8, 8);
  d->Clear(Color::Black());
  ASSERT_TRUE(Draw(*d, nullptr, Quad(2, 1, 6, 3, Color(0, 1, 0))));
  const Shot s = Read(*d);
  ASSERT_EQ(s.w, 8);
  ASSERT_EQ(s.h, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      // Upper bounds are exclusive: the quad from 2 to 6 fills columns 2 to 5, and 1 to 3 fills
      // rows 1 and 2. Eight pixels turn green and an extra or missing one on an edge fails.
      const bool inside = x >= 2 && x < 6 && y >= 1 && y < 3;
      EXPECT_EQ(s.At(x, y), inside ? kGreen : kBlack) << x << "," << y;
    }
}

TEST(RenderDevice, TextureIsUprightWithUvOriginAtTheBottomLeft) {
  auto d = Headless(8, 8);
  auto tex = FourColours();
  d->Clear(Color::Black());
  ASSERT_TRUE(Draw(*d, tex.get(), Quad(0, 0, 8, 8)));
  const Shot s = Read(*d);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      // Each texel covers 4 x 4 pixels. The upper half of the screen has v above 0.5 and must show
      // the first stored row, red and green.
      const Rgba want = y >= 4 ? (x < 4 ? kRed : kGreen) : (x < 4 ? kBlue : kWhite);
      EXPECT_EQ(s.At(x, y), want) << x << "," << y;
    }
  // In file order the first row is the top one.
  EXPECT_EQ((Rgba{s.rgba[0], s.rgba[1], s.rgba[2], s.rgba[3]}), kRed);
}

TEST(RenderDevice, LinearFilterBlendsBetweenTexelCentres) {
  auto d = Headless(8, 8);
  auto tex = FourColours();
  tex->SetFilter(TextureFilter::Linear);
  // No Clear is needed first, because the opaque texture covers every pixel.
  ASSERT_TRUE(Draw(*d, tex.get(), Quad(0, 0, 8, 8)));
  const Shot s = Read(*d);
  // Top row, red to green: pure up to the first texel centre, then 1/8 steps.
  EXPECT_EQ(s.At(1, 7), kRed);
  // Pixel 2 has its centre at 2.5 / 8 * 2 = 0.625 texels, 1/8 past the red centre at 0.5. That
  // gives 255 * 7/8 = 223 red and 255 / 8 = 32 green. Row 7 lies above the upper texel centres, so
  // the lower row adds nothing.
  EXPECT_EQ(s.At(2, 7), (Rgba{223, 32, 0, 255}));
  EXPECT_EQ(s.At(3, 7), (Rgba{159, 96, 0, 255}));
  EXPECT_EQ(s.At(4, 7), (Rgba{96, 159, 0, 255}));
  // Pixel 6 is at 6.5 / 4 = 1.625 texels, past the last centre at 1.5, so the colour is held at
  // the edge and does not wrap round to red.
  EXPECT_EQ(s.At(6, 7), kGreen);
  EXPECT_EQ(s.At(0, 0), kBlue);
}

TEST(RenderDevice, TrianglesSharingEdgesNeitherOverlapNorLeaveGaps) {
  auto d = Headless(16, 16);
  d->Clear(Color::Black());
  // A fan of four triangles around an off-grid centre, drawn additively:
  // a doubly covered pixel would show 254, a gap 0.
  const Color c(0.5f, 0, 0, 1);
  const std::array<Vertex, 5> v = {Vertex{{7.3f, 8.6f}, c, {}}, Vertex{{0, 0}, c, {}}, Vertex{{16, 0}, c, {}},
                                   Vertex{{16, 16}, c, {}}, Vertex{{0, 16}, c, {}}};
  // Each triangle shares vertex 0 and one edge with the next, and the last one returns to vertex 1
  // to close the fan.
  const std::array<int, 12> idx = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 1};
  ASSERT_TRUE(d->DrawTriangles(nullptr, v, idx, BlendMode::Additive));
  const Shot s = Read(*d);
  // One layer of 0.5 red over black is 127.5, stored as 128, so this value everywhere means each
  // pixel was covered exactly once.
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) EXPECT_EQ(s.At(x, y)[0], 128) << x << "," << y;
}

TEST(RenderDevice, RotatedQuadSamplesTheRightTexels) {
  auto d = Headless(16, 16);
  auto tex = FourColours();
  d->Clear(Color::Black());
  // A diamond: uv (0,0) at the bottom corner, (1,1) at the top corner.
  const std::array<Vertex, 4> v = {
      Vertex{{8, 0}, Color::White(), {0, 0}}, Vertex{{16, 8}, Color::White(), {1, 0}},
      Vertex{{8, 16}, Color::White(), {1, 1}}, Vertex{{0, 8}, Color::White(), {0, 1}}};
  ASSERT_TRUE(d->DrawTriangles(tex.get(), v, Quad::kIndices));
  const Shot s = Read(*d);
  // On this diamond x = 8 + 8(u - v) and y = 8(u + v). The centre of pixel (8, 2) is (8.5, 2.5),
  // giving u = 0.19 and v = 0.13, both below 0.5, hence the bottom-left texel.
  EXPECT_EQ(s.At(8, 2), kBlue) << "bottom corner: uv (0,0), bottom-left texel";
  EXPECT_EQ(s.At(13, 8), kWhite) << "right corner: uv (1,0)";
  EXPECT_EQ(s.At(8, 13), kGreen) << "top corner: uv (1,1)";
  EXPECT_EQ(s.At(2, 8), kRed) << "left corner: uv (0,1)";
  EXPECT_EQ(s.At(1, 1), kBlack) << "outside the diamond";
}

TEST(RenderDevice, VertexColourTintsTheTexture) {
  auto d = Headless(4, 4);
  auto tex = FourColours();
  d->Clear(Color::Black());
  // Texel and vertex colour are multiplied per channel. Green times magenta leaves no colour but
  // keeps alpha 1, so that texel paints opaque black.
  ASSERT_TRUE(Draw(*d, tex.get(), Quad(0, 0, 4, 4, Color(1, 0, 1, 1))));
  const Shot s = Read(*d);
  EXPECT_EQ(s.At(3, 0), (Rgba{255, 0, 255, 255})) << "white texel tinted magenta";
  EXPECT_EQ(s.At(1, 3), kRed);
  EXPECT_EQ(s.At(3, 3), kBlack) << "green texel tinted away";
}

TEST(RenderDevice, SameDrawingGivesIdenticalBytes) {
  // Every call builds its own texture and clears first, so a run depends neither on earlier
  // drawing nor on a texture already known to the device.
  auto draw = [](RenderDevice& d) {
    auto tex = FourColours();
    d.Clear(Color(0.2f, 0.3f, 0.4f, 1));
    const std::array<Vertex, 3> tri = {Vertex{{1.3f, 2.7f}, Color(1, 0, 0, 0.6f), {0, 0}},
                                       Vertex{{30.1f, 5.5f}, Color(0, 1, 0, 0.8f), {1, 0}},
                                       Vertex{{12.2f, 29.9f}, Color(0, 0, 1, 1), {0.5f, 1}}};
    // With an empty index list the vertices are taken in order, three to a triangle.
    EXPECT_TRUE(d.DrawTriangles(tex.get(), tri, {}));
    EXPECT_TRUE(Draw(d, nullptr, Quad(3.5f, 3.5f, 20.25f, 9.75f, Color(1, 1, 0, 0.5f)), BlendMode::Additive));
    return Read(d).rgba;
  };
  auto a = Headless(32, 32);
  auto b = Headless(32, 32);
  const std::vector<uint8_t> first = draw(*a);
  // The first comparison repeats the drawing on the same device, the next one repeats it on a
  // separate device. Both are byte for byte, with no tolerance, even though the edges and colours
  // are fractional.
  EXPECT_EQ(draw(*a), first);
  EXPECT_EQ(draw(*b), first);
  // The drawing did change something, so the comparison means something.
  a->Clear(Color(0.2f, 0.3f, 0.4f, 1));
  EXPECT_NE(Read(*a).rgba, first);
}

TEST(RenderDevice, BlendModes) {
  auto d = Headless(4, 4);
  struct Case {
    BlendMode mode;
    Color dst, src;
    Rgba want;
  };
  // Normal gives src * a + dst * (1 - a), so half red over blue is 128, 0, 127. Additive gives dst
  // + src * a and stops at 255, as 0.8 + 1 shows. Multiply scales dst by src, 204 * 0.5 = 102, and
  // with source alpha 0 leaves dst alone. The target's alpha stays 255 in every case.
  const Case cases[] = {
      {BlendMode::Normal, Color(0, 0, 1), Color(1, 0, 0, 0.5f), {128, 0, 127, 255}},
      {BlendMode::Normal, Color(0, 0, 1), Color(1, 0, 0, 0), {0, 0, 255, 255}},
      {BlendMode::Additive, Color(0, 0, 1), Color(1, 0, 0, 0.5f), {128, 0, 255, 255}},
      {BlendMode::Additive, Color(0.8f, 0, 0), Color(1, 0, 0, 1), {255, 0, 0, 255}},
      {BlendMode::Multiply, Color(0.8f, 0.8f, 0.8f), Color(1, 0.5f, 0, 1), {204, 102, 0, 255}},
      {BlendMode::Multiply, Color(0.8f, 0.8f, 0.8f), Color(0, 0, 0, 0), {204, 204, 204, 255}},
  };
  for (const Case& c : cases) {
    d->Clear(c.dst);
    ASSERT_TRUE(Draw(*d, nullptr, Quad(0, 0, 4, 4, c.src), c.mode));
    ExpectNear(Read(*d).At(1, 1), c.want, 1, "untextured");
    // The same through a white texture.
    auto white = Texture::FromPixels(1, 1, std::vector<uint8_t>{255, 255, 255, 255});
    // The untextured draw has changed the target, so the destination colour must be restored
    // before the second one.
    d->Clear(c.dst);
    ASSERT_TRUE(Draw(*d, white.get(), Quad(0, 0, 4, 4, c.src), c.mode));
    ExpectNear(Read(*d).At(2, 2), c.want, 1, "textured");
  }
}

TEST(RenderDevice, AValueOutsideTheBlendModesDrawsNothing) {
  auto d = Headless(4, 4);
  d->Clear(Color(0, 0, 1));
  // The call still returns true: an unknown mode counts as a successful draw that leaves the
  // target unchanged, not as an error.
  ASSERT_TRUE(Draw(*d, nullptr, Quad(0, 0, 4, 4, Color(1, 0, 0, 0.5f)), static_cast<BlendMode>(7)));
  const Shot shot = Read(*d);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(shot.At(x, y), kBlue) << x << "," << y;
}

TEST(RenderDevice, SpritesDrawnTexelForPixelBlendEveryTexel) {
  // Runs of clear, opaque and translucent texels, longer than the four the
  // rasteriser takes at a time and not a multiple of it; every texel lands
  // on its own pixel, with linear and with nearest filtering.
  const uint8_t alphas[] = {0, 0, 0, 0, 255, 255, 255, 255, 255, 128, 255, 255, 0, 64, 255, 0, 0, 200, 1};
  // There are 19 texels: four groups of four and three left over.
  const int n = int(std::size(alphas));
  std::vector<uint8_t> px;
  // Red rises to 180 and blue falls to 93 over the run, so no value wraps in a byte, and a sample
  // taken from a neighbour gives a different colour. The fully clear texels carry colour too,
  // which must not show.
  for (int i = 0; i < n; ++i) px.insert(px.end(), {uint8_t(10 * i), 200, uint8_t(255 - 9 * i), alphas[i]});
  auto sprite = Texture::FromPixels(n, 1, px);
  ASSERT_TRUE(sprite);
  for (TextureFilter filter : {TextureFilter::Linear, TextureFilter::Nearest}) {
    sprite->SetFilter(filter);
    auto d = Headless(n + 3, 3);
    d->Clear(Color(0.2f, 0.4f, 0.6f));
    // The quad is n pixels wide and one high at whole coordinates, so pixel centres meet texel
    // centres and linear filtering has nothing to mix in.
    ASSERT_TRUE(Draw(*d, sprite.get(), Quad(2, 1, float(2 + n), 2)));
    const Shot shot = Read(*d);
    const int background[3] = {51, 102, 153};
    for (int i = 0; i < n; ++i) {
      const double a = alphas[i] / 255.0;
      const int src[3] = {px[size_t(i) * 4], px[size_t(i) * 4 + 1], px[size_t(i) * 4 + 2]};
      Rgba want{0, 0, 0, 255};
      // Texel 9 has red 90 and alpha 128 over a background of 51: 90 * 0.502 + 51 * 0.498 = 70.6,
      // so 71 is expected. The match is exact, unlike the tolerance of 1 in BlendModes.
      for (int k = 0; k < 3; ++k) want[size_t(k)] = int(std::lround(src[k] * a + background[k] * (1 - a)));
      EXPECT_EQ(shot.At(2 + i, 1), want)
          << "texel " << i << (filter == TextureFilter::Linear ? " linear" : " nearest");
    }
    EXPECT_EQ(shot.At(1, 1), (Rgba{51, 102, 153, 255})) << "left of the sprite";
  }
}

TEST(RenderDevice, ClipUsesBottomLeftCoordinates) {
  auto d = Headless(8, 8);
  d->Clear(Color::Black());
  d->SetClip(Rect{0, 0, 8, 2});
  ASSERT_TRUE(Draw(*d, nullptr, Quad(0, 0, 8, 8, Color(1, 0, 0))));
  // A new clip replaces the old one. If the two were intersected nothing would be left, since the
  // first ends at y = 2 and this one starts at y = 4.
  d->SetClip(Rect{6, 4, 10, 10});  // runs off the top-right corner
  ASSERT_TRUE(Draw(*d, nullptr, Quad(0, 0, 8, 8, Color(0, 0, 1))));
  Shot s = Read(*d);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      const Rgba want = y < 2 ? kRed : (x >= 6 && y >= 4 ? kBlue : kBlack);
      EXPECT_EQ(s.At(x, y), want) << x << "," << y;
    }

  d->SetClip(Rect{3, 3, 0, 0});
  ASSERT_TRUE(Draw(*d, nullptr, Quad(0, 0, 8, 8, Color(1, 1, 1))));
  EXPECT_EQ(Read(*d).rgba, s.rgba) << "an empty clip draws nothing";

  // No clip at all is different from an empty one: nullopt opens the whole target again.
  d->SetClip(std::nullopt);
  ASSERT_TRUE(Draw(*d, nullptr, Quad(0, 0, 8, 8, Color(1, 1, 1))));
  s = Read(*d);
  EXPECT_EQ(s.At(0, 7), kWhite);
  EXPECT_EQ(s.At(0, 0), kWhite);
}

TEST(RenderDevice, ClearIgnoresTheClip) {
  auto d = Headless(4, 4);
  d->SetClip(Rect{0, 0, 1, 1});
  d->Clear(Color(0, 1, 0));
  // This corner lies outside the 1 x 1 clip, so it is green only if Clear covered the full target.
  EXPECT_EQ(Read(*d).At(3, 3), kGreen);
}

TEST(RenderDevice, RejectsBadIndicesWithoutDrawing) {
  auto d = Headless(4, 4);
  d->Clear(Color::Black());
  const Quad q(0, 0, 4, 4);
  // The quad has vertices 0 to 3, so index 4 is the first one past the end.
  const std::array<int, 3> outOfRange{0, 1, 4}, negative{0, -1, 2};
  const std::array<int, 4> notTriangles{0, 1, 2, 3};
  EXPECT_FALSE(d->DrawTriangles(nullptr, q.v, outOfRange));
  EXPECT_FALSE(d->DrawTriangles(nullptr, q.v, negative));
  EXPECT_FALSE(d->DrawTriangles(nullptr, q.v, notTriangles));
  EXPECT_FALSE(d->DrawTriangles(nullptr, q.v, {})) << "4 vertices are not whole triangles";
  EXPECT_FALSE(d->lastError().empty());
  // The quad is white, so a pixel that is still black shows that no part of a refused list was
  // drawn.
  EXPECT_EQ(Read(*d).At(1, 1), kBlack);
}

TEST(RenderDevice, RenderTargetHoldsAPassAndDrawsBackUpright) {
  auto d = Headless(8, 8);
  auto target = d->CreateTargetTexture(4, 4);
  ASSERT_TRUE(target) << d->lastError();
  target->SetFilter(TextureFilter::Nearest);
  EXPECT_TRUE(target->isRenderTarget());
  EXPECT_EQ(target->width(), 4);

  ASSERT_TRUE(d->SetTarget(target));
  EXPECT_EQ(d->targetHeight(), 4);
  // Bottom half of the target red; the rest stays transparent.
  ASSERT_TRUE(Draw(*d, nullptr, Quad(0, 0, 4, 2, Color(1, 0, 0))));
  // The target was never cleared, so its upper half shows the state it was created in: all four
  // channels zero.
  Shot t = Read(*d);
  ASSERT_EQ(t.w, 4);
  EXPECT_EQ(t.At(0, 0), kRed);
  EXPECT_EQ(t.At(0, 3), (Rgba{0, 0, 0, 0}));

  ASSERT_TRUE(d->SetTarget(nullptr));
  d->Clear(Color(0, 0, 1));
  // Each target pixel becomes a 2 x 2 block, so red fills rows 0 to 3. Above that the target is
  // transparent and the blue screen stays visible, with row 4 the first blue one.
  ASSERT_TRUE(Draw(*d, target.get(), Quad(0, 0, 8, 8)));
  const Shot s = Read(*d);
  ASSERT_EQ(s.w, 8);
  EXPECT_EQ(s.At(1, 1), kRed);
  EXPECT_EQ(s.At(6, 3), kRed);
  EXPECT_EQ(s.At(1, 4), kBlue);
  EXPECT_EQ(s.At(6, 7), kBlue);
}

TEST(RenderDevice, TargetsAndTexturesAcrossDevices) {
  auto tex = FourColours();
  std::shared_ptr<Texture> target;
  {
    auto a = Headless(4, 4);
    ASSERT_TRUE(Draw(*a, tex.get(), Quad(0, 0, 4, 4)));
    // Held outside the block on purpose of the checks below: the texture object goes on living
    // after the device that made it is destroyed.
    target = a->CreateTargetTexture(2, 2);
    auto b = Headless(4, 4);
    EXPECT_FALSE(b->SetTarget(target)) << "a target belongs to its device";
    EXPECT_FALSE(Draw(*b, target.get(), Quad(0, 0, 4, 4)));
    ASSERT_TRUE(Draw(*b, tex.get(), Quad(0, 0, 4, 4)));
    EXPECT_EQ(Read(*b).At(0, 3), kRed);
    // The texture was last drawn on the other device, so switching between live devices must keep
    // working in both directions.
    ASSERT_TRUE(Draw(*a, tex.get(), Quad(0, 0, 4, 4))) << "back to the first device";
    EXPECT_EQ(Read(*a).At(3, 0), kWhite);
  }
  // Both renderers are gone; a new device uploads the texture again.
  auto c = Headless(4, 4);
  EXPECT_NE(c->generation(), 0u);
  ASSERT_TRUE(Draw(*c, tex.get(), Quad(0, 0, 4, 4)));
  EXPECT_EQ(Read(*c).At(0, 0), kBlue);
  EXPECT_FALSE(Draw(*c, target.get(), Quad(0, 0, 4, 4)));
  target.reset();  // must not touch the dead renderer
}

TEST(RenderDevice, SavePngWritesTheScreen) {
  auto d = Headless(6, 4);
  d->Clear(Color(0, 0, 1));
  ASSERT_TRUE(Draw(*d, nullptr, Quad(0, 0, 3, 4, Color(1, 0, 0))));
  const std::string path = ::testing::TempDir() + "lockwise-render-save.png";
  ASSERT_TRUE(d->SavePNG(path)) << d->lastError();

  std::ifstream in(path, std::ios::binary);
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  // The file is removed before the checks on its contents, so a failing assertion does not leave
  // it behind.
  std::filesystem::remove(path);
  ASSERT_GT(bytes.size(), 8u);
  std::string error;
  auto decoded = Texture::Decode(bytes, "png", 1, &error);
  ASSERT_TRUE(decoded) << error;
  ASSERT_EQ(decoded->width(), 6);
  ASSERT_EQ(decoded->height(), 4);
  const Shot s = Read(*d);
  // This form of std::equal does not check the second length. The width and height assertions
  // above make sure both sides hold 6 * 4 * 4 = 96 bytes.
  EXPECT_TRUE(std::equal(s.rgba.begin(), s.rgba.end(), decoded->pixels().begin()));
  EXPECT_FALSE(d->SavePNG("/nonexistent-dir/x.png"));
}

}  // namespace
}  // namespace engine
