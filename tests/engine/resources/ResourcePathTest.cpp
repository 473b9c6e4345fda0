/*
 * Pins down which resource paths the store accepts and what it says about the others. The first
 * tests call the path check and its message directly. The last goes through the store, to show
 * that reading, the existence query and loading all apply the same check before touching a file or
 * a loader.
 */
#include <gtest/gtest.h>

#include <string>

#include "ResourceFixture.h"
#include "engine/resources/ResourcePath.h"
#include "engine/resources/TextAsset.h"

namespace engine {
namespace {

using namespace std::string_literals;

TEST(ResourcePath, RefusesPathsThatCouldLeaveTheRootWithTheirMessage) {
  // The entry with an embedded zero needs the s suffix: as a plain C string it would end at
  // "Sprites/ke" and be accepted.
  const std::string unsafe[] = {
      "",
      "..",
      "../Secret",
      "Sprites/../../etc/passwd",
      "Sprites/..",
      "/etc/passwd",
      "\\Windows\\win.ini",
      "Sprites\\key",
      "C:",
      "C:/Windows",
      "c:Windows",
      ".",
      "./Sprites/key",
      "Sprites/./key",
      "Sprites/.",
      "Sprites//key",
      "Sprites/key/",
      "Sprites/ke\0y"s,
      "Sprites/key\n",
      "Sprites/\tkey",
      "Sprites/key\x7f",
  };
  for (const std::string& path : unsafe) {
    EXPECT_FALSE(IsSafeResourcePath(path)) << "accepted: " << path;
  }
  EXPECT_EQ(UnsafeResourcePathMessage("../Secret"), "Resources: refused unsafe path \"../Secret\"");
  // A backslash is shown as it stands; only control characters are escaped.
  EXPECT_EQ(UnsafeResourcePathMessage("a\\b"), "Resources: refused unsafe path \"a\\b\"");
}

TEST(ResourcePath, MessageShowsControlCharactersEscaped) {
  // Here too the s suffix keeps the text after the zero byte. Each control character becomes \x
  // and two hex digits, so the newline reads \x0a.
  EXPECT_EQ(UnsafeResourcePathMessage("a\0b\n"s), "Resources: refused unsafe path \"a\\x00b\\x0a\"");
}

TEST(ResourcePath, AcceptsOrdinaryPaths) {
  // These sit close to the refused forms: "1:2" has a colon in second place but no drive letter
  // before it, and dots count only when they make up a whole component.
  const char* safe[] = {
      "TBEngineConfig",
      "Configs/LevelCfg",
      "Sprites/Items/key",
      "SpriteAtlas/ItemAtlas",
      "Scenes/Level0",
      "Audio/bgm1",
      "Sprites/v1.2/key.json",  // names may contain dots
      "Sprites/..hidden",       // only a component that is exactly ".." climbs
      "Sprites/key..",
      "Texts/中文/提示",  // UTF-8 names
      "a",
      "1:2",  // not a drive name
  };
  for (const char* path : safe) {
    EXPECT_TRUE(IsSafeResourcePath(path)) << "refused: " << path;
  }
}

class ResourcePathStore : public testing::ResourceFixture {};

// An asset type of its own, so that registering a counting loader does not replace a real one.
struct Probe : Asset {};
int g_probeLoads = 0;

TEST_F(ResourcePathStore, UnsafePathIsRefusedBeforeAnyFileOrLoaderIsReached) {
  // This resolves to a file that exists inside the root, yet must not be read.
  const std::string sneaky = "../resources/Texts/hello";
  const std::string_view txt[] = {".txt"};
  Result<std::string> text = Resources::ReadText(sneaky, txt);
  ASSERT_FALSE(text.ok());
  EXPECT_EQ(text.message(), UnsafeResourcePathMessage(sneaky));
  EXPECT_FALSE(Resources::Exists(sneaky, txt));

  // Reset because the counter is global and would keep its value if the test ran again in the same
  // process.
  g_probeLoads = 0;
  // This loader succeeds for whatever path it gets, so a failed load can only come from the check
  // before it.
  Resources::RegisterLoader<Probe>([](std::string_view) -> Result<std::shared_ptr<Probe>> {
    ++g_probeLoads;
    return std::make_shared<Probe>();
  });
  Result<std::shared_ptr<Probe>> probe = Resources::TryLoad<Probe>("/etc/passwd");
  ASSERT_FALSE(probe.ok());
  EXPECT_EQ(probe.message(), "Resources: refused unsafe path \"/etc/passwd\"");
  EXPECT_EQ(g_probeLoads, 0);

  // Load reports the same refusal through the log and returns null. The calls above return their
  // error and log nothing, hence exactly one line.
  EXPECT_EQ(Resources::Load<TextAsset>(sneaky), nullptr);
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(logged[0], UnsafeResourcePathMessage(sneaky));
}

}  // namespace
}  // namespace engine
