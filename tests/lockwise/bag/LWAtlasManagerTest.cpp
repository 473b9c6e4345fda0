// Sprite lookup across the loaded atlases, over the shipped item atlas.

#include <gtest/gtest.h>

#include <string>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/resources/Resources.h"
#include "lockwise/bag/atlas/LWAtlasManager.h"
#include "support/EngineTest.h"
#include "support/LogLines.h"

namespace lockwise {
namespace {

class LWAtlasManagerTest : public testsupport::EngineTest {
 protected:
  // Goes through the singleton on each call, so the tests work on the same manager instance that
  // game code reaches through SP().
  LWAtlasManager* atlases() { return LWAtlasManager::SP(); }
};

// One row of the lookup table; an empty atlas picks the one-argument GetSprite overload instead of
// passing an empty name.
struct Lookup {
  std::string sprite;
  std::string atlas;  // empty: every loaded atlas
  bool found;
};

TEST_F(LWAtlasManagerTest, FindsItemIconsByNameAndAtlasAndNothingElse) {
  atlases()->LoadAtlas("SpriteAtlas/ItemAtlas");
  // The last two rows pin down the limits: a sprite that exists is not found under another atlas's
  // name, so the atlas argument is a restriction and not a hint, and an atlas's own name is no
  // sprite name.
  const Lookup cases[] = {
      {"item_key_brass", "", true},       {"item_key_bow", "", true},  {"item_key_blade", "ItemAtlas", true},
      {"item_coin", "ItemAtlas", true},   {"item_nothing", "", false}, {"item_nothing", "ItemAtlas", false},
      {"item_coin", "OtherAtlas", false}, {"ItemAtlas", "", false},
  };
  for (const Lookup& c : cases) {
    SCOPED_TRACE(c.sprite + " in '" + c.atlas + "'");
    std::shared_ptr<engine::Sprite> sprite =
        c.atlas.empty() ? atlases()->GetSprite(c.sprite) : atlases()->GetSprite(c.sprite, c.atlas);
    EXPECT_EQ(sprite != nullptr, c.found);
    if (sprite) {
      EXPECT_EQ(sprite->name(), c.sprite);
    }
  }
}

TEST_F(LWAtlasManagerTest, RemovingTheAtlasForgetsItsSprites) {
  atlases()->LoadAtlas("SpriteAtlas/ItemAtlas");
  // Proves the load worked; otherwise the null checks after the removal would pass without testing
  // anything.
  ASSERT_NE(atlases()->GetSprite("item_coin"), nullptr);
  // Removal takes the full resource path used for loading, while the lookup below takes the short
  // atlas name.
  atlases()->RemoveAtlas("SpriteAtlas/ItemAtlas");
  EXPECT_EQ(atlases()->GetSprite("item_coin"), nullptr);
  EXPECT_EQ(atlases()->GetSprite("item_coin", "ItemAtlas"), nullptr);
}

TEST_F(LWAtlasManagerTest, AMissingAtlasAddsNothingAndIsLogged) {
  testsupport::LogLines log;
  atlases()->LoadAtlas("SpriteAtlas/NoSuchAtlas");
  EXPECT_EQ(atlases()->GetSprite("item_coin"), nullptr);
  // Has to be fatal, because front() on an empty log is undefined.
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log.front().find("SpriteAtlas/NoSuchAtlas"), std::string::npos) << log.front();
}

}  // namespace
}  // namespace lockwise
