/*
 * Tests the loading of sprite atlases, which are JSON lists of sprites found by name. An atlas
 * loads its sprites through the same store and cache as a direct request, so they are shared, and
 * one failing entry fails the whole atlas. The first two tests read atlases from the test data;
 * the last writes small files to a scratch directory and loads them in turn under the same path.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

#include "ResourceFixture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"

namespace engine {
namespace {

using SpriteAtlasLoading = testing::ResourceFixture;

// A sprite is found by the name in its atlas entry if that gives one, otherwise by the sprite's
// own name, which its settings file may set. The file name counts only when neither does.
TEST_F(SpriteAtlasLoading, FindsSpritesByOwnOrGivenName) {
  auto atlas = Resources::Load<SpriteAtlas>("SpriteAtlas/Items");
  ASSERT_NE(atlas, nullptr) << (logged.empty() ? "" : logged[0]);
  EXPECT_EQ(atlas->spriteCount(), 3u);

  auto key = atlas->GetSprite("key");
  auto gear = atlas->GetSprite("gear");
  auto lamp = atlas->GetSprite("oil lamp");  // named by its settings file
  ASSERT_NE(key, nullptr);
  ASSERT_NE(gear, nullptr);
  ASSERT_NE(lamp, nullptr);
  // The path still tells the file, whatever name the atlas uses.
  EXPECT_EQ(gear->path(), "Sprites/Items/gear2");
  EXPECT_EQ(atlas->GetSprite("gear2"), nullptr);  // the entry renamed it
  EXPECT_EQ(atlas->GetSprite("lamp"), nullptr);
  EXPECT_EQ(atlas->GetSprite(""), nullptr);

  // The list keeps the order of the entries in the file.
  ASSERT_EQ(atlas->GetSprites().size(), 3u);
  EXPECT_EQ(atlas->GetSprites()[0], key);
  EXPECT_EQ(atlas->GetSprites()[1], gear);
  EXPECT_EQ(atlas->GetSprites()[2], lamp);

  // Sprites come from the same cache as direct loads.
  EXPECT_EQ(Resources::Load<Sprite>("Sprites/Items/key"), key);
}

// Messages nest: atlas file, then entry number and path, then the reason from below. Entries count
// from 0, so sprite 1 is the second.
TEST_F(SpriteAtlasLoading, FailingEntryFailsTheAtlasNamingAtlasAndEntry) {
  Result<std::shared_ptr<SpriteAtlas>> broken = Resources::TryLoad<SpriteAtlas>("SpriteAtlas/Broken");
  ASSERT_FALSE(broken.ok());
  EXPECT_EQ(broken.message(),
            "SpriteAtlas/Broken.atlas.json: sprite 1 (\"Sprites/Items/nothere\"): "
            "Resources: missing resource \"Sprites/Items/nothere\" "
            "(looked for Sprites/Items/nothere.svg, Sprites/Items/nothere.png)");

  // Names must be unique within an atlas, or a lookup by name would be ambiguous.
  Result<std::shared_ptr<SpriteAtlas>> dup = Resources::TryLoad<SpriteAtlas>("SpriteAtlas/Duplicate");
  ASSERT_FALSE(dup.ok());
  EXPECT_EQ(dup.message(),
            "SpriteAtlas/Duplicate.atlas.json: sprite 1 (\"Sprites/Items/gear2\"): "
            "another sprite is already named \"key\"");

  // Paths inside an atlas file go through the same path check as those from code.
  Result<std::shared_ptr<SpriteAtlas>> unsafe = Resources::TryLoad<SpriteAtlas>("SpriteAtlas/Unsafe");
  ASSERT_FALSE(unsafe.ok());
  EXPECT_EQ(unsafe.message(),
            "SpriteAtlas/Unsafe.atlas.json: sprite 0 (\"../resources/Sprites/Items/key\"): "
            "Resources: refused unsafe path \"../resources/Sprites/Items/key\"");

  // One log line for the atlas, not another for the sprite that caused it.
  EXPECT_EQ(Resources::Load<SpriteAtlas>("SpriteAtlas/Broken"), nullptr);
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(logged[0], broken.message());
}

TEST_F(SpriteAtlasLoading, MalformedEntriesAreRefused) {
  // Written to a scratch root: each case is one small atlas file.
  std::string pattern = (std::filesystem::temp_directory_path() / "atlas-test-XXXXXX").string();
  // mkdtemp replaces the six X in place, so it needs a writable buffer, and the directory name may
  // be copied only afterwards.
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const std::filesystem::path dir = pattern;
  std::filesystem::create_directories(dir / "SpriteAtlas");
  // The stream closes when the lambda returns, so the file is complete before it is loaded.
  const auto write = [&](const char* json) {
    std::ofstream out(dir / "SpriteAtlas/A.atlas.json", std::ios::trunc);
    out << json;
  };
  struct Case {
    const char* json;
    const char* message;  // after "SpriteAtlas/A.atlas.json: "
  };
  // The scratch root has no Sprites folder, yet no case reports a missing sprite: the form of an
  // entry is checked before its sprite is loaded.
  const Case cases[] = {
      {R"({})", R"("sprites" must be an array)"},
      {R"({"sprites": "Sprites/key"})", R"("sprites" must be an array)"},
      {R"({"sprites": [], "extra": 1})", R"(unknown key "extra")"},
      {R"({"sprites": [3]})", R"(sprite 0: expected a sprite path or { "name", "path" })"},
      {R"({"sprites": [{"name": "a"}]})", R"(sprite 0: missing "path")"},
      {R"({"sprites": [{"path": "Sprites/a"}]})", R"(sprite 0: missing "name")"},
      {R"({"sprites": [{"name": "a", "path": "Sprites/a", "pivot": 1}]})",
       R"(sprite 0: unknown key "pivot")"},
      {R"({"sprites": [{"name": 1, "path": "Sprites/a"}]})",
       R"(sprite 0: "name" must be a non-empty string)"},
  };
  // The fixture puts the former root back after the test.
  Resources::SetRoot(dir);
  for (const Case& c : cases) {
    write(c.json);
    // The path never changes, so the cache is emptied to make the load read the file just written.
    Resources::ClearCache();
    Result<std::shared_ptr<SpriteAtlas>> r = Resources::TryLoad<SpriteAtlas>("SpriteAtlas/A");
    ASSERT_FALSE(r.ok()) << c.json;
    EXPECT_EQ(r.message(), std::string("SpriteAtlas/A.atlas.json: ") + c.message) << c.json;
  }

  // An empty list is a valid, empty atlas.
  write(R"({"sprites": []})");
  Resources::ClearCache();
  Result<std::shared_ptr<SpriteAtlas>> empty = Resources::TryLoad<SpriteAtlas>("SpriteAtlas/A");
  ASSERT_TRUE(empty.ok()) << empty.message();
  EXPECT_EQ((*empty)->spriteCount(), 0u);

  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine
