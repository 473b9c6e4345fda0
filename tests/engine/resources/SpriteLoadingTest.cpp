/*
 * Tests sprites from three sides: loading an image with an optional settings file through the
 * store, parsing settings text alone, and creating a sprite directly on a texture. Rects count
 * from the bottom left in texture pixels, and dividing by pixels per unit gives the size in world
 * units. The parser refuses values that are wrong in themselves, while whether a rect or border
 * fits the image is decided only once the image is known.
 */
#include <gtest/gtest.h>

#include <string>

#include "ResourceFixture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteSettings.h"
#include "engine/render/backend/Texture.h"

namespace engine {
namespace {

// Compares with a tolerance of a few float steps, since sizes such as 32 / 100 are not exact.
void ExpectRect(Rect actual, Rect expected) {
  EXPECT_FLOAT_EQ(actual.x, expected.x);
  EXPECT_FLOAT_EQ(actual.y, expected.y);
  EXPECT_FLOAT_EQ(actual.width, expected.width);
  EXPECT_FLOAT_EQ(actual.height, expected.height);
}

using SpriteLoading = testing::ResourceFixture;

// No settings file is not an error: the sprite takes the full image, a centred pivot, 100 pixels
// per unit and no border.
TEST_F(SpriteLoading, WithoutSettingsCoversTheImageWithDefaults) {
  auto gear = Resources::Load<Sprite>("Sprites/Items/gear2");
  ASSERT_NE(gear, nullptr) << (logged.empty() ? "" : logged[0]);
  ASSERT_NE(gear->texture(), nullptr);
  EXPECT_EQ(gear->texture()->width(), 32);
  EXPECT_EQ(gear->texture()->height(), 32);
  ExpectRect(gear->rect(), {0, 0, 32, 32});
  EXPECT_EQ(gear->pivot(), Vec2(0.5f, 0.5f));
  EXPECT_FLOAT_EQ(gear->pixelsPerUnit(), 100);
  EXPECT_EQ(gear->border(), SpriteBorder{});
  EXPECT_EQ(gear->name(), "gear2");
  EXPECT_EQ(gear->path(), "Sprites/Items/gear2");
  // 32 pixels / 100 pixels per unit = 0.32 units.
  EXPECT_FLOAT_EQ(gear->bounds().x, 0.32f);
  // The origin lies at the pivot, so the left edge is at -0.5 * 0.32 = -0.16.
  ExpectRect(gear->localBounds(), {-0.16f, -0.16f, 0.32f, 0.32f});
  // Measured in fractions of the texture, so the full image is 1 by 1.
  ExpectRect(gear->textureRect(), {0, 0, 1, 1});
}

TEST_F(SpriteLoading, SettingsFileSetsPivotPixelsPerUnitAndName) {
  auto key = Resources::Load<Sprite>("Sprites/Items/key");
  ASSERT_NE(key, nullptr) << (logged.empty() ? "" : logged[0]);
  EXPECT_EQ(key->pivot(), Vec2(0.25f, 0));
  EXPECT_FLOAT_EQ(key->pixelsPerUnit(), 32);
  EXPECT_EQ(key->bounds(), Vec2(2, 1));
  // The pivot is a fraction of the size: 0.25 * 2 units puts the left edge at -0.5, and a pivot of
  // 0 leaves the bottom edge at 0.
  ExpectRect(key->localBounds(), {-0.5f, 0, 2, 1});
  EXPECT_EQ(key->name(), "key");

  auto lamp = Resources::Load<Sprite>("Sprites/Items/lamp");
  ASSERT_NE(lamp, nullptr);
  // A name in the settings replaces the one taken from the file, but the path stays.
  EXPECT_EQ(lamp->name(), "oil lamp");
  EXPECT_EQ(lamp->path(), "Sprites/Items/lamp");
}

TEST_F(SpriteLoading, PrefersSvgOverPng) {
  auto both = Resources::Load<Sprite>("Sprites/Items/both");
  ASSERT_NE(both, nullptr);
  // The width tells which file was read, because the two images differ in size.
  EXPECT_EQ(both->texture()->width(), 16);  // the PNG is 4 x 2
}

// Sprite rects count y upwards from the bottom, while the pixel rows in memory start at the top.
// The source rect is the one turned round for reading pixels.
TEST_F(SpriteLoading, PngRectsUseABottomLeftOrigin) {
  auto pixel = Resources::Load<Sprite>("Sprites/pixel");
  ASSERT_NE(pixel, nullptr) << (logged.empty() ? "" : logged[0]);
  const std::shared_ptr<Texture>& tex = pixel->texture();
  ASSERT_EQ(tex->width(), 4);
  ASSERT_EQ(tex->height(), 2);

  // The bottom-left pixel of the image is green.
  auto corner = Sprite::Create(tex, {0, 0, 1, 1});
  ASSERT_NE(corner, nullptr);
  const Rect src = corner->sourceRect();
  // y = height 2 - bottom 0 - rect height 1 = 1, the second row in memory.
  ExpectRect(src, {0, 1, 1, 1});
  // Four bytes per pixel and four pixels per row: (1 * 4 + 0) * 4 = 16.
  const size_t at = (size_t(src.y) * 4 + size_t(src.x)) * 4;
  EXPECT_EQ(tex->pixels()[at + 0], 0);
  EXPECT_EQ(tex->pixels()[at + 1], 255);
  EXPECT_EQ(tex->pixels()[at + 2], 0);

  auto top = Sprite::Create(tex, {1, 1, 2, 1}, {0, 0}, 1);
  ASSERT_NE(top, nullptr);
  // The upper row: 2 - 1 - 1 = 0.
  ExpectRect(top->sourceRect(), {1, 0, 2, 1});
  // Fractions of the 4 by 2 texture, still counted from the bottom: 1/4, 1/2, 2/4, 1/2.
  ExpectRect(top->textureRect(), {0.25f, 0.5f, 0.5f, 0.5f});
  EXPECT_EQ(top->bounds(), Vec2(2, 1));
}

// The two sheets describe the same sprite, one with twice the pixels each way. Rect, border and
// pixels per unit must grow together; if one were left out, the sprite would change its size or
// its borders.
TEST_F(SpriteLoading, ScaleSharpensWithoutChangingWorldSize) {
  auto sharp = Resources::Load<Sprite>("Sprites/sheet");
  auto plain = Resources::Load<Sprite>("Sprites/sheet1x");
  ASSERT_NE(sharp, nullptr) << (logged.empty() ? "" : logged[0]);
  ASSERT_NE(plain, nullptr) << (logged.empty() ? "" : logged[0]);

  EXPECT_EQ(plain->texture()->width(), 64);
  ExpectRect(plain->rect(), {16, 8, 32, 16});
  EXPECT_EQ(plain->border(), (SpriteBorder{4, 2, 6, 3}));
  EXPECT_FLOAT_EQ(plain->pixelsPerUnit(), 16);

  EXPECT_EQ(sharp->texture()->width(), 128);
  EXPECT_EQ(sharp->texture()->height(), 128);
  // Twice the plain rect of 16, 8, 32, 16.
  ExpectRect(sharp->rect(), {32, 16, 64, 32});
  EXPECT_EQ(sharp->border(), (SpriteBorder{8, 4, 12, 6}));
  EXPECT_FLOAT_EQ(sharp->pixelsPerUnit(), 32);

  // 64 / 32 = 2 and 32 / 32 = 1, the same as 32 / 16 and 16 / 16 for the plain sheet.
  EXPECT_EQ(sharp->bounds(), Vec2(2, 1));
  EXPECT_EQ(sharp->bounds(), plain->bounds());
  ExpectRect(sharp->localBounds(), plain->localBounds());
  ExpectRect(sharp->textureRect(), plain->textureRect());
}

// Faults in the settings name the settings file, and a fault in the image names the image file.
TEST_F(SpriteLoading, BadSettingsOrImageAreRefusedNamingTheFile) {
  struct Case {
    const char* path;
    std::string message;
  };
  const Case cases[] = {
      {"Sprites/Bad/unknownKey",
       "Sprites/Bad/unknownKey.sprite.json: field 'SpriteSettings.pivott': unknown field"},
      {"Sprites/Bad/outside",
       "Sprites/Bad/outside.sprite.json: \"rect\" lies outside the image (16 x 16 pixels)"},
      {"Sprites/Bad/wideBorder",
       "Sprites/Bad/wideBorder.sprite.json: \"border\" is larger than the sprite's rect"},
  };
  for (const Case& c : cases) {
    Result<std::shared_ptr<Sprite>> r = Resources::TryLoad<Sprite>(c.path);
    ASSERT_FALSE(r.ok()) << c.path;
    EXPECT_EQ(r.message(), c.message);
  }
  Result<std::shared_ptr<Sprite>> notImage = Resources::TryLoad<Sprite>("Sprites/Bad/notImage");
  ASSERT_FALSE(notImage.ok());
  // Only the prefix is checked, as the rest is the image decoder's reason.
  EXPECT_EQ(notImage.message().rfind("Sprites/Bad/notImage.png: ", 0), 0u) << notImage.message();
  // Nothing is cached from a failed load, not even a texture that was read before the settings
  // were refused.
  EXPECT_EQ(Resources::cachedCount(), 0u);
}

TEST(SpriteSettings, WrongTypesAndValuesAreRefusedNamingTheKey) {
  struct Case {
    const char* json;
    const char* message;  // after "Door.sprite.json: "
  };
  // Most messages name the field, but two come earlier: 1e309 overflows a double and stops the
  // parser, even though the border also has too few numbers, and a list at the top level has no
  // fields. 1e39 does fit a double but not a float, which ends near 3.4e38, so it is refused as
  // out of range. The scale may be at most 16.
  const Case cases[] = {
      {R"({"pivot": 0.5})", "field 'SpriteSettings.pivot': expected [x, y], got number"},
      {R"({"pivot": [0.5]})", "field 'SpriteSettings.pivot': expected [x, y], got array"},
      {R"({"pivot": ["0.5", 0.5]})", "field 'SpriteSettings.pivot': expected [x, y], got array"},
      {R"({"pixelsPerUnit": "100"})", "field 'SpriteSettings.pixelsPerUnit': expected a number, got string"},
      {R"({"pixelsPerUnit": 0})", "field 'SpriteSettings.pixelsPerUnit': must be a positive number"},
      {R"({"pixelsPerUnit": -5})", "field 'SpriteSettings.pixelsPerUnit': must be a positive number"},
      {R"({"name": 3})", "field 'SpriteSettings.name': expected a string, got number"},
      {R"({"name": ""})", "field 'SpriteSettings.name': must be a non-empty string"},
      {R"({"rect": [0, 0, 10]})", "field 'SpriteSettings.rect': expected [x, y, width, height], got array"},
      {R"({"rect": [0, 0, 0, 10]})",
       "field 'SpriteSettings.rect': must have x, y >= 0 and a positive width and height"},
      {R"({"rect": [-1, 0, 4, 4]})",
       "field 'SpriteSettings.rect': must have x, y >= 0 and a positive width and height"},
      {R"({"border": [1, 1, 1]})",
       "field 'SpriteSettings.border': expected [left, bottom, right, top], got [1,1,1]"},
      {R"({"border": [1, -1, 1, 1]})", "field 'SpriteSettings.border': must not be negative"},
      {R"({"border": [1e309]})", "number overflow parsing '1e309'"},
      {R"({"scale": 0})", "field 'SpriteSettings.scale': must be a number above 0 and at most 16"},
      {R"({"scale": 100})", "field 'SpriteSettings.scale': must be a number above 0 and at most 16"},
      {R"({"scale": true})", "field 'SpriteSettings.scale': expected a number, got boolean"},
      {R"({"ppu": 100})", "field 'SpriteSettings.ppu': unknown field"},
      {R"({"scale": 1e39})", "field 'SpriteSettings.scale': 1e+39 is out of range (float)"},
      {R"([0.5, 0.5])", "expected a JSON object at the top level"},
  };
  for (const Case& c : cases) {
    Result<SpriteSettings> r = ParseSpriteSettings(c.json, "Door.sprite.json");
    ASSERT_FALSE(r.ok()) << c.json;
    EXPECT_EQ(r.message(), std::string("Door.sprite.json: ") + c.message) << c.json;
  }
}

TEST(SpriteSettings, ParseErrorGivesFileLineAndColumn) {
  Result<SpriteSettings> r = ParseSpriteSettings("{\n  \"pivot\": [0.5, 0.5\n}", "Door.sprite.json");
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.message().rfind("Door.sprite.json: ", 0), 0u) << r.message();
  // The list is never closed, so the error is found at the brace on the third line, not where the
  // list begins.
  EXPECT_NE(r.message().find("line 3, column 1"), std::string::npos) << r.message();
}

TEST(SpriteSettings, ReadsEveryKey) {
  // The values differ from the defaults, so a key that was read but not stored would show.
  Result<SpriteSettings> r = ParseSpriteSettings(
      R"({"pivot": [0, 1], "pixelsPerUnit": 50, "name": "lid", "rect": [1, 2, 3, 4],
          "border": [1, 0, 2, 0], "scale": 1.5})",
      "Lid.sprite.json");
  ASSERT_TRUE(r.ok()) << r.message();
  EXPECT_EQ(r->pivot, Vec2(0, 1));
  EXPECT_FLOAT_EQ(r->pixelsPerUnit, 50);
  EXPECT_EQ(r->name, "lid");
  // The rect is optional: without the key it stays unset, and the loader uses the whole image.
  ASSERT_TRUE(r->rect.has_value());
  EXPECT_EQ(*r->rect, (Rect{1, 2, 3, 4}));
  EXPECT_EQ(r->border, (SpriteBorder{1, 0, 2, 0}));
  EXPECT_FLOAT_EQ(r->scale, 1.5f);
}

// Create returns null instead of an error text, so callers must check the pointer.
TEST(SpriteCreate, RefusesSpritesThatDoNotFitTheirTexture) {
  // 8 by 4 pixels with 4 bytes each, 128 bytes.
  const std::vector<uint8_t> rgba(8 * 4 * 4, 255);
  std::shared_ptr<Texture> tex = Texture::FromPixels(8, 4, rgba);
  ASSERT_NE(tex, nullptr);

  EXPECT_EQ(Sprite::Create(nullptr, {0, 0, 1, 1}), nullptr);
  // One pixel too wide: 9 on a width of 8.
  EXPECT_EQ(Sprite::Create(tex, {0, 0, 9, 4}), nullptr);
  // The height of 3 would fit, but starting at 2 it ends at 5, above the height of 4.
  EXPECT_EQ(Sprite::Create(tex, {4, 2, 4, 3}), nullptr);
  EXPECT_EQ(Sprite::Create(tex, {-1, 0, 2, 2}), nullptr);
  EXPECT_EQ(Sprite::Create(tex, {0, 0, 0, 2}), nullptr);
  EXPECT_EQ(Sprite::Create(tex, {0, 0, 8, 4}, {0.5f, 0.5f}, 0), nullptr);
  // Left and right borders share the width: 5 + 5 = 10 exceeds 8, though either alone would fit.
  EXPECT_EQ(Sprite::Create(tex, {0, 0, 8, 4}, {0.5f, 0.5f}, 100, {5, 0, 5, 0}), nullptr);

  auto whole = Sprite::Create(tex);
  ASSERT_NE(whole, nullptr);
  ExpectRect(whole->rect(), {0, 0, 8, 4});
  // A sprite made in code belongs to no resource, so its path is empty.
  EXPECT_TRUE(whole->path().empty());

  auto part = Sprite::Create(tex, {4, 0, 4, 4}, {1, 0}, 4, {1, 1, 1, 1});
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(part->bounds(), Vec2(1, 1));
  // A pivot of 1 lies on the right edge, and the sprite is 4 / 4 = 1 unit wide, so it reaches from
  // -1 to 0.
  ExpectRect(part->localBounds(), {-1, 0, 1, 1});
  // The texture is shared between sprites, not copied.
  EXPECT_EQ(part->texture(), tex);
}

}  // namespace
}  // namespace engine
