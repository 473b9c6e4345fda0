/*
 * Decodes SVG and PNG data into RGBA textures and checks size, pixels and error messages, then
 * covers building a texture from raw pixels and its grey copy. SVG input is written as text in the
 * tests, while valid PNG input is made by drawing on a headless RenderDevice, saving the screen
 * and reading the file back. Several tests depend on when work happens: an SVG's size can be known
 * before it is rasterised, and an oversized image has to be refused from its header alone.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/backend/RenderDevice.h"
#include "engine/render/backend/Texture.h"

namespace engine {
namespace {

using Rgba = std::array<int, 4>;

// The span only points into the string's memory, so the string must live for as long as the span
// is used.
std::span<const uint8_t> Bytes(std::string_view s) {
  return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

// Pixel (x, row) with row 0 at the top, as stored.
Rgba PixelAt(const Texture& t, int x, int row) {
  const auto px = t.pixels();
  // Unlike drawing coordinates, rows count downwards here, so no flip is applied: in a texture 4
  // wide, (3, 1) starts at byte (4 + 3) * 4 = 28.
  const size_t i = (size_t(row) * t.width() + x) * 4;
  return {px[i], px[i + 1], px[i + 2], px[i + 3]};
}

// The left half is opaque red, the upper right is half-transparent blue and the lower right is
// left empty, so each region tests something different.
constexpr std::string_view kSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="2" viewBox="0 0 4 2">)"
    R"(<rect x="0" y="0" width="2" height="2" fill="#ff0000"/>)"
    R"(<rect x="2" y="0" width="2" height="1" fill="#0000ff" fill-opacity="0.5"/>)"
    R"(</svg>)";

TEST(TextureDecode, RasterisesSvgAtItsOwnSize) {
  std::string error;
  auto t = Texture::Decode(Bytes(kSvg), "svg", 1, &error);
  ASSERT_TRUE(t) << error;
  ASSERT_EQ(t->width(), 4);
  ASSERT_EQ(t->height(), 2);
  ASSERT_EQ(t->pixels().size(), 4u * 2 * 4);
  EXPECT_EQ(PixelAt(*t, 0, 0), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(PixelAt(*t, 1, 1), (Rgba{255, 0, 0, 255}));
  const Rgba half = PixelAt(*t, 3, 0);
  // Blue stays at 255 although the alpha is about 128, so the stored colour is not multiplied by
  // its alpha.
  EXPECT_EQ(half[2], 255);
  EXPECT_NEAR(half[3], 128, 1) << "fill-opacity becomes alpha";
  EXPECT_EQ(PixelAt(*t, 3, 1)[3], 0) << "uncovered area is transparent";
}

TEST(TextureDecode, RasterisesSvgAtScale) {
  std::string error;
  // The kind is given in capitals here and in small letters above, and both must be accepted.
  auto t = Texture::Decode(Bytes(kSvg), "SVG", 2.5f, &error);
  ASSERT_TRUE(t) << error;
  EXPECT_EQ(t->width(), 10);
  EXPECT_EQ(t->height(), 5);
  // At scale 2.5 the centre of pixel (1, 4) lies at (0.6, 1.8) in the drawing, inside the red
  // half. Pixel (9, 4) lies at (3.8, 1.8), in the empty corner.
  EXPECT_EQ(PixelAt(*t, 1, 4), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(PixelAt(*t, 9, 4)[3], 0);
  EXPECT_EQ(PixelAt(*t, 9, 0)[2], 255);
}

// An SVG of `w` x `h` written as `width`/`height` say ("7", "7px" or "7.0").
std::string SizedSvg(const std::string& width, const std::string& height, int w, int h) {
  // The circle reaches past the left and top edges and the bar runs past the right one. Curved,
  // half-covered and translucent edges make small differences in rasterising visible.
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + width + "\" height=\"" + height +
         "\" viewBox=\"0 0 " + std::to_string(w) + " " + std::to_string(h) +
         "\">"
         "<circle cx=\"1\" cy=\"1\" r=\"2\" fill=\"#30c050\"/>"
         "<rect x=\"1\" y=\"0.5\" width=\"" +
         std::to_string(w) + "\" height=\"1\" fill=\"#2040ff\" fill-opacity=\"0.5\"/></svg>";
}

TEST(TextureDecode, SvgsOfDeclaredSizeRasteriseLaterToTheSameSizeAndPixels) {
  // A whole-pixel size is taken from the file and rasterised on first use;
  // "7.0" is rasterised at once. Both must agree at every scale.
  struct Case {
    int w, h;
    float scale;
  };
  // Most of these products are not whole, such as 7 x 3 at 0.3, which is 2.1 x 0.9. That is where
  // two separate size calculations could round differently.
  const Case cases[] = {{4, 2, 1},    {4, 2, 2.5f},  {7, 3, 0.3f},  {50, 80, 1.37f},
                        {3, 5, 0.5f}, {9, 4, 0.77f}, {10, 3, 0.46f}};
  for (const Case& c : cases) {
    const std::string w = std::to_string(c.w), h = std::to_string(c.h);
    const std::string eagerSvg = SizedSvg(w + ".0", h + ".0", c.w, c.h);
    // The strings live in the initialiser list until the loop ends, so the text behind the span is
    // still there when pixels are first asked for below.
    for (const std::string& lazySvg : {SizedSvg(w, h, c.w, c.h), SizedSvg(w + "px", h, c.w, c.h)}) {
      std::string error;
      auto lazy = Texture::Decode(Bytes(lazySvg), "svg", c.scale, &error);
      auto eager = Texture::Decode(Bytes(eagerSvg), "svg", c.scale, &error);
      ASSERT_TRUE(lazy && eager) << error;
      // The sizes are compared before pixels() is called, so the lazy texture has to answer from
      // what the file declares.
      EXPECT_EQ(lazy->width(), eager->width()) << lazySvg << " at " << c.scale;
      EXPECT_EQ(lazy->height(), eager->height()) << lazySvg << " at " << c.scale;
      const auto a = lazy->pixels(), b = eager->pixels();
      // With four iterators std::equal also compares the lengths, so a shorter buffer cannot pass.
      EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin(), b.end())) << lazySvg << " at " << c.scale;
    }
  }
}

// Saves a headless screen holding `rgba` (opaque pixels, drawn 1:1) with a
// half-transparent band over its top row, then reads the file back.
std::vector<uint8_t> SavedPng(const std::vector<uint8_t>& rgba, int w, int h, std::vector<uint8_t>& screen) {
  auto source = Texture::FromPixels(w, h, rgba);
  auto d = RenderDevice::CreateHeadless(w, h);
  d->Clear(Color::Clear());
  auto quad = [](float x0, float y0, float x1, float y1, Color c) {
    return std::array<Vertex, 4>{Vertex{{x0, y0}, c, {0, 0}}, Vertex{{x1, y0}, c, {1, 0}},
                                 Vertex{{x1, y1}, c, {1, 1}}, Vertex{{x0, y1}, c, {0, 1}}};
  };
  const std::array<int, 6> idx = {0, 1, 2, 0, 2, 3};
  // Drawn 1:1 with nearest filtering, each source pixel reaches the screen unchanged.
  source->SetFilter(TextureFilter::Nearest);
  EXPECT_TRUE(d->DrawTriangles(source.get(), quad(0, 0, float(w), float(h), Color::White()), idx));
  // The band runs from y = h - 1 to h, one pixel high. With y up that is the top row, which is the
  // first row in memory.
  EXPECT_TRUE(d->DrawTriangles(nullptr, quad(0, float(h - 1), float(w), float(h), Color(1, 1, 1, 0.5f)), idx,
                               BlendMode::Normal));
  int sw = 0, sh = 0;
  // The screen is handed back to the caller as well, so the decoded file can be compared with what
  // was really drawn.
  EXPECT_TRUE(d->ReadPixels(screen, sw, sh));
  const std::string path = ::testing::TempDir() + "lockwise-texture.png";
  EXPECT_TRUE(d->SavePNG(path)) << d->lastError();
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  std::filesystem::remove(path);
  return bytes;
}

TEST(TextureDecode, DecodesPngItWroteItself) {
  const std::vector<uint8_t> rgba = {255, 0,  0,  255, 0,   255, 0,  255, 0, 0, 255, 255,
                                     10,  20, 30, 255, 200, 100, 50, 255, 0, 0, 0,   255};
  std::vector<uint8_t> screen;
  const std::vector<uint8_t> png = SavedPng(rgba, 3, 2, screen);
  ASSERT_FALSE(png.empty());
  // Bottom row as drawn; top row under the band: rgb halfway to white.
  EXPECT_TRUE(std::equal(rgba.begin() + 12, rgba.end(), screen.begin() + 12));
  // The first pixel was red, and half white over it gives 255, then 127.5 rounded to 128 twice.
  // Alpha remains 255 because the pixel below was opaque.
  EXPECT_EQ(std::vector<uint8_t>(screen.begin(), screen.begin() + 4),
            (std::vector<uint8_t>{255, 128, 128, 255}));

  std::string error;
  auto t = Texture::Decode(png, "PNG", 1, &error);
  ASSERT_TRUE(t) << error;
  ASSERT_EQ(t->width(), 3);
  ASSERT_EQ(t->height(), 2);
  EXPECT_EQ(std::vector<uint8_t>(t->pixels().begin(), t->pixels().end()), screen);

  // The scale applies to PNG images too, so 3 x 2 becomes 6 x 4. Pixel (0, 3) is in the
  // bottom-left block and comes from source pixel (0, 1).
  auto doubled = Texture::Decode(png, "png", 2, &error);
  ASSERT_TRUE(doubled) << error;
  EXPECT_EQ(doubled->width(), 6);
  EXPECT_EQ(doubled->height(), 4);
  EXPECT_EQ(PixelAt(*doubled, 0, 3), (Rgba{10, 20, 30, 255}));
}

TEST(TextureDecode, KeepsAlphaOfTranslucentPng) {
  auto d = RenderDevice::CreateHeadless(2, 1);
  // Clear stores the colour and alpha as given: 0.2 * 255 = 51 and 0.5 * 255 rounds to 128. If
  // colour were multiplied by alpha on the way through the file, red would come back near 26.
  d->Clear(Color(0.2f, 0.4f, 0.6f, 0.5f));
  const std::string path = ::testing::TempDir() + "lockwise-alpha.png";
  ASSERT_TRUE(d->SavePNG(path));
  std::ifstream in(path, std::ios::binary);
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  std::filesystem::remove(path);
  auto t = Texture::Decode(bytes, "png");
  ASSERT_TRUE(t);
  EXPECT_EQ(PixelAt(*t, 1, 0), (Rgba{51, 102, 153, 128}));
}

TEST(TextureDecode, FailuresReturnNullWithAMessage) {
  const std::vector<uint8_t> garbage = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  struct Case {
    std::span<const uint8_t> bytes;
    std::string_view kind;
    float scale;
  };
  // The rows cover broken data, empty data, valid data under an unknown or empty kind, and scales
  // that are zero, negative or too large.
  const Case cases[] = {
      {garbage, "png", 1},     {garbage, "svg", 1},      {Bytes("<svg"), "svg", 1},
      {{}, "png", 1},          {Bytes(kSvg), "gif", 1},  {Bytes(kSvg), "", 1},
      {Bytes(kSvg), "svg", 0}, {Bytes(kSvg), "svg", -1}, {Bytes(kSvg), "svg", 5000},  // 20000 pixels wide
  };
  for (const Case& c : cases) {
    // The string is new for each case, so a message left by an earlier failure cannot satisfy the
    // check.
    std::string error;
    EXPECT_EQ(Texture::Decode(c.bytes, c.kind, c.scale, &error), nullptr) << c.kind << c.scale;
    EXPECT_FALSE(error.empty()) << c.kind << " " << c.scale;
  }
  // Here no error string is passed, and the failure must still be a plain null.
  EXPECT_EQ(Texture::Decode(garbage, "png"), nullptr) << "the message is optional";
}

// The body is placed inside the root before a small red rectangle, so tests can nest elements
// whose sizes may or may not count.
std::string Svg(std::string_view rootAttributes, std::string_view body = "") {
  return R"(<svg xmlns="http://www.w3.org/2000/svg" )" + std::string(rootAttributes) + ">" +
         std::string(body) + R"(<rect x="0" y="0" width="1" height="1" fill="#ff0000"/></svg>)";
}

// The size read before decoding is the one the rasteriser then uses.
TEST(TextureDecode, SvgDeclaredSizesInUnitsAndViewBoxes) {
  struct Case {
    std::string svg;
    int width, height;
  };
  // At 96 pixels to the inch, 3pt is 3 * 96 / 72 = 4, 6pc is 6 * 16 = 96, and 2.54cm and 25.4mm
  // are one inch each. Missing, percentage and zero sizes fall back to the viewBox, each side on
  // its own: width 0 with height 9 gives 5 x 9. Sizes inside defs or a comment are ignored.
  const Case cases[] = {
      {Svg(R"(width="3pt" height="6pc")"), 4, 96},
      {Svg(R"(width="0.5in" height="2.54cm")"), 48, 96},
      {Svg(R"(width="25.4mm" height="7px")"), 96, 7},
      {Svg(R"(viewBox="0 0 7 3")"), 7, 3},
      {Svg(R"(width="100%" height="50%" viewBox="10,10,5,6")"), 5, 6},
      {Svg(R"(width="0" height="9" viewBox="0 0 5 6")"), 5, 9},
      {Svg(R"(width="12" height="8")", R"(<defs><svg width="9000" height="9000"/></defs>)"), 12, 8},
      {"<?xml version=\"1.0\"?><!-- width=\"9000\" -->" + Svg(R"(width='11' height='5')"), 11, 5},
  };
  for (const Case& c : cases) {
    std::string error;
    auto t = Texture::Decode(Bytes(c.svg), "svg", 1, &error);
    ASSERT_TRUE(t) << c.svg << ": " << error;
    EXPECT_EQ(t->width(), c.width) << c.svg;
    EXPECT_EQ(t->height(), c.height) << c.svg;
  }
}

// An oversized image is refused from what it declares, before any pixel is allocated.
TEST(TextureDecode, OversizedImagesAreRefusedBeforeDecoding) {
  // A PNG signature and IHDR chunk for 100000 x 100000, and nothing else.
  std::vector<uint8_t> hugePng = {0x89, 'P',  'N', 'G', '\r', '\n', 0x1a, '\n', 0,    0, 0,
                                  13,   'I',  'H', 'D', 'R',  0,    1,    0x86, 0xa0, 0, 1,
                                  0x86, 0xa0, 8,   6,   0,    0,    0,    0,    0,    0, 0};
  // The root is small, but a drawn nested svg counts towards the limit too. The table in the test
  // above shows that one inside defs does not.
  const std::string nested = Svg(R"(width="10" height="10")", R"(<svg width="50000" height="10"/>)");
  struct Case {
    std::string svg;  // empty: the PNG
    const char* message;
  };
  // Units are converted before the limit applies: 200in is 200 * 96 = 19200. One side over 8192 is
  // enough to refuse. The later rows fail because a size is out of range, uses a unit that is not
  // accepted, is missing or is negative.
  const Case cases[] = {
      {Svg(R"(width="16000" height="16000")"), "image larger than 8192 pixels (declares 16000 x 16000)"},
      {Svg(R"(width="1000000" height="1000000")"), "(declares 1000000 x 1000000)"},
      {Svg(R"(width="200in" height="1in")"), "(declares 19200 x 96)"},
      {Svg(R"(viewBox="0 0 20000 10")"), "(declares 20000 x 10)"},
      {Svg(R"(width="100%" height="100%" viewBox="0 0 9000 9000")"), "(declares 9000 x 9000)"},
      {nested, "(declares 50000 x 10)"},
      {Svg(R"(width="1e999" height="10")"), "SVG width \"1e999\" is out of range"},
      {Svg(R"(width="10em" height="10")"), "em and ex are not accepted"},
      {Svg("", R"(<rect width="100000" height="100000"/>)"), "SVG declares no width"},
      {Svg(R"(width="-5" height="10")"), "SVG declares a negative width"},
      {"", "(declares 100000 x 100000)"},
  };
  for (const Case& c : cases) {
    std::string error;
    const bool png = c.svg.empty();
    EXPECT_EQ(Texture::Decode(png ? std::span<const uint8_t>(hugePng) : Bytes(c.svg), png ? "png" : "svg", 1,
                              &error),
              nullptr)
        << c.svg;
    // Only part of the message has to match, so most rows give just the declared size.
    EXPECT_NE(error.find(c.message), std::string::npos) << c.svg << ": " << error;
  }
}

TEST(TextureFromPixels, ValidatesTheSize) {
  std::string error;
  // A 2 x 2 image needs 2 * 2 * 4 = 16 bytes, so 15 is one short.
  EXPECT_FALSE(Texture::FromPixels(2, 2, std::vector<uint8_t>(15), &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(Texture::FromPixels(0, 1, {}, &error));
  // Here -1 * -1 * 4 is 4 and matches the byte count, so the length check alone would let it
  // through. The sign of each side has to be tested as well.
  EXPECT_FALSE(Texture::FromPixels(-1, -1, std::vector<uint8_t>(4), &error));
  EXPECT_TRUE(Texture::FromPixels(1, 1, std::vector<uint8_t>(4), &error));
}

TEST(TextureDesaturated, UsesLuminanceWeightsKeepsAlphaAndIsCached) {
  const std::vector<uint8_t> rgba = {255, 0,   0,   255, 0,  255, 0,  128, 0, 0, 255, 0,
                                     255, 255, 255, 7,   10, 20,  30, 40,  0, 0, 0,   255};
  auto t = Texture::FromPixels(3, 2, rgba);
  ASSERT_TRUE(t);
  auto grey = t->Desaturated();
  ASSERT_TRUE(grey);
  ASSERT_EQ(grey->width(), 3);
  ASSERT_EQ(grey->height(), 2);
  // The weights are about 0.299, 0.587 and 0.114. Pure red gives 76, green 150 and blue 29, and
  // (10, 20, 30) gives 2.99 + 11.74 + 3.42 = 18. Alpha is copied, even where it is 0.
  const std::array<Rgba, 6> want = {Rgba{76, 76, 76, 255}, {150, 150, 150, 128}, {29, 29, 29, 0},
                                    {255, 255, 255, 7},    {18, 18, 18, 40},     {0, 0, 0, 255}};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(PixelAt(*grey, i % 3, i / 3), want[i]) << i;
  // This compares pointers: the second call must return the same object, not an equal copy.
  EXPECT_EQ(t->Desaturated(), grey) << "made once";
  EXPECT_EQ(PixelAt(*t, 0, 0), (Rgba{255, 0, 0, 255})) << "the original is untouched";
}

TEST(TextureDesaturated, RenderTargetsHaveNoGreyVariant) {
  auto d = RenderDevice::CreateHeadless(2, 2);
  auto target = d->CreateTargetTexture(2, 2);
  ASSERT_TRUE(target);
  // A render target offers no pixels here, so there is nothing to make grey and Desaturated
  // returns null.
  EXPECT_TRUE(target->pixels().empty());
  EXPECT_EQ(target->Desaturated(), nullptr);
}

}  // namespace
}  // namespace engine
