/*
 * Exercises the resource store from reading files up to caching assets: the order in which
 * extensions are tried, links, the cache's lifetime, and failures in loaders. The fixture gives
 * each test an empty cache and the test data as root; two tests then set a root of their own,
 * which the fixture undoes. Raw reads return a result and bypass the asset cache, TryLoad returns
 * the asset or an error, and Load turns an error into null and a log line.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ResourceFixture.h"
#include "engine/log/GccWarnings.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"

namespace engine {
namespace {

using ResourceStore = testing::ResourceFixture;

// Texts/both exists with both extensions, so the caller's order alone decides which file is read.
TEST_F(ResourceStore, ReadsTheFirstExtensionThatExists) {
  const std::string_view jsonFirst[] = {".json", ".txt"};
  const std::string_view txtFirst[] = {".txt", ".json"};
  // Receives the extension that matched, which tells a caller how to interpret the contents.
  std::string found;
  Result<std::string> a = Resources::ReadText("Texts/both", jsonFirst, &found);
  ASSERT_TRUE(a.ok()) << a.message();
  EXPECT_EQ(*a, "{ \"from\": \"json\" }\n");
  EXPECT_EQ(found, ".json");
  Result<std::string> b = Resources::ReadText("Texts/both", txtFirst, &found);
  ASSERT_TRUE(b.ok()) << b.message();
  EXPECT_EQ(*b, "from txt\n");
  EXPECT_EQ(found, ".txt");
  // A later extension is used when the earlier ones are absent.
  Result<std::string> c = Resources::ReadText("Texts/hello", jsonFirst, &found);
  ASSERT_TRUE(c.ok()) << c.message();
  EXPECT_EQ(found, ".txt");
}

TEST_F(ResourceStore, MissingResourceIsReportedByNameWithTheFilesTried) {
  const std::string_view exts[] = {".json", ".txt"};
  Result<std::vector<uint8_t>> r = Resources::ReadBytes("Texts/nothere", exts);
  ASSERT_FALSE(r.ok());
  // The files are listed in the order they were tried.
  EXPECT_EQ(r.message(),
            "Resources: missing resource \"Texts/nothere\" "
            "(looked for Texts/nothere.json, Texts/nothere.txt)");

  // With TryLoad the extensions come from the text loader: .json, .txt, then .bytes.
  Result<std::shared_ptr<TextAsset>> t = Resources::TryLoad<TextAsset>("Texts/nothere");
  ASSERT_FALSE(t.ok());
  EXPECT_EQ(t.message(),
            "Resources: missing resource \"Texts/nothere\" (looked for Texts/nothere.json, "
            "Texts/nothere.txt, Texts/nothere.bytes)");
}

TEST_F(ResourceStore, ReadsNothingWithoutARoot) {
  // Texts/hello exists under the fixture's root, so the failure below is due to the empty root
  // alone. An empty root must not fall back to the working directory.
  Resources::SetRoot({});
  const std::string_view exts[] = {".txt"};
  Result<std::string> r = Resources::ReadText("Texts/hello", exts);
  ASSERT_FALSE(r.ok());
  EXPECT_NE(r.message().find("no resource root"), std::string::npos) << r.message();
  EXPECT_NE(r.message().find("\"Texts/hello\""), std::string::npos) << r.message();
}

// A root reached through a link is fine, and so are links that stay inside it;
// a link inside the root that leads out of it is not followed.
TEST_F(ResourceStore, LinksLeadingOutOfTheRootAreNotFollowed) {
  namespace fs = std::filesystem;
  const fs::path base = fs::path(::testing::TempDir()) / "lockwise-links";
  // Clears what a run that stopped early may have left, since creating a link fails when its name
  // is taken.
  fs::remove_all(base);
  fs::create_directories(base / "root" / "Texts");
  fs::create_directories(base / "outside");
  // The stream is a temporary, so the file is written and closed by the end of the statement.
  std::ofstream(base / "root" / "Texts" / "inside.txt") << "inside";
  std::ofstream(base / "outside" / "secret.txt") << "secret";
  // Two links inside the root lead to files: alias stays within it, secret leads out. Out is a
  // linked directory, where the last component is an ordinary file and only the resolved path
  // shows that it has left the root.
  fs::create_symlink(base / "root" / "Texts" / "inside.txt", base / "root" / "Texts" / "alias.txt");
  fs::create_symlink(base / "outside" / "secret.txt", base / "root" / "Texts" / "secret.txt");
  fs::create_directory_symlink(base / "outside", base / "root" / "Out");
  fs::create_directory_symlink(base / "root", base / "linked-root");
  const std::string_view txt[] = {".txt"};

  // The root is itself a link. It must be resolved before it is compared with a resolved file
  // path, or even the plain file would seem to lie outside.
  Resources::SetRoot(base / "linked-root");
  for (const char* path : {"Texts/inside", "Texts/alias"}) {
    Result<std::string> r = Resources::ReadText(path, txt);
    // The contents are compared as well, to show that the link led to the right file.
    EXPECT_TRUE(r.ok() && *r == "inside") << path << ": " << (r.ok() ? *r : r.message());
  }
  for (const char* path : {"Texts/secret", "Out/secret"}) {
    Result<std::string> r = Resources::ReadText(path, txt);
    ASSERT_FALSE(r.ok()) << path;
    // GCC 12 false positive on inlined "..." + std::string, PR 105329.
    ENGINE_GCC_IGNORE_BEGIN("-Wrestrict")
    EXPECT_NE(r.message().find("\"" + std::string(path) + "\""), std::string::npos) << r.message();
    ENGINE_GCC_IGNORE_END
    EXPECT_NE(r.message().find("links outside the resource root"), std::string::npos) << r.message();
    // The existence query follows the same rule as reading, so it does not reveal that the target
    // is there.
    EXPECT_FALSE(Resources::Exists(path, txt)) << path;
  }
  fs::remove_all(base);
}

TEST_F(ResourceStore, TextAssetKeepsTextAndBytesAsStored) {
  auto hello = Resources::Load<TextAsset>("Texts/hello");
  ASSERT_NE(hello, nullptr);
  EXPECT_EQ(hello->text(), "hello, resources\n");
  EXPECT_EQ(hello->path(), "Texts/hello");
  EXPECT_EQ(hello->name(), "hello");

  auto blob = Resources::Load<TextAsset>("Texts/blob");
  ASSERT_NE(blob, nullptr);
  // The zero bytes, at the start and in the middle, would cut the data short if it passed through
  // a C string.
  const std::vector<uint8_t> expected = {0x00, 0x01, 0xff, 0x7f, 0x00, 0x42};
  EXPECT_EQ(std::vector<uint8_t>(blob->bytes().begin(), blob->bytes().end()), expected);
  // The text covers all six bytes, so callers must use its size and not look for a terminator.
  EXPECT_EQ(blob->text().size(), expected.size());
}

// Clearing drops only the cache's own references; assets are shared, and holders keep theirs
// alive.
TEST_F(ResourceStore, CacheReturnsTheSameInstanceUntilCleared) {
  auto first = Resources::Load<TextAsset>("Texts/hello");
  auto again = Resources::Load<TextAsset>("Texts/hello");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, again);
  EXPECT_EQ(Resources::cachedCount(), 1u);

  Resources::ClearCache();
  EXPECT_EQ(Resources::cachedCount(), 0u);
  auto fresh = Resources::Load<TextAsset>("Texts/hello");
  ASSERT_NE(fresh, nullptr);
  // The first asset is still held, so its address cannot be reused and a different pointer proves
  // a new load.
  EXPECT_NE(fresh, first);
  EXPECT_EQ(first->text(), "hello, resources\n");  // holders keep a working asset
}

TEST_F(ResourceStore, CacheIsKeyedByTypeAndPath) {
  auto text = Resources::Load<TextAsset>("Texts/hello");
  auto both = Resources::Load<TextAsset>("Texts/both");
  ASSERT_NE(text, nullptr);
  ASSERT_NE(both, nullptr);
  EXPECT_NE(text, both);
  // Same path, other type: not answered from the text entry.
  Result<std::shared_ptr<Sprite>> sprite = Resources::TryLoad<Sprite>("Texts/hello");
  EXPECT_FALSE(sprite.ok());
  // The file looked for has a sprite extension, which shows that the sprite loader ran although a
  // text with this path was cached.
  EXPECT_NE(sprite.message().find("Texts/hello.svg"), std::string::npos) << sprite.message();
}

// An asset is unused when the cache holds the only reference to it.
TEST_F(ResourceStore, UnloadUnusedKeepsHeldAssetsAndCascades) {
  auto held = Resources::Load<TextAsset>("Texts/hello");
  // The returned pointer is dropped at the end of this statement, which leaves the cache as the
  // only holder.
  ASSERT_NE(Resources::Load<TextAsset>("Texts/both"), nullptr);
  auto atlas = Resources::Load<SpriteAtlas>("SpriteAtlas/Items");
  ASSERT_NE(atlas, nullptr);
  EXPECT_EQ(Resources::cachedCount(), 6u);  // 2 texts, the atlas, its 3 sprites

  // The atlas holds its sprites, so only the unheld text goes.
  EXPECT_EQ(Resources::UnloadUnused(), 1u);
  EXPECT_EQ(Resources::cachedCount(), 5u);
  // The held text is still answered from the cache and was not loaded anew.
  EXPECT_EQ(Resources::Load<TextAsset>("Texts/hello"), held);

  // Releasing the atlas frees its sprites in the same call.
  atlas.reset();
  // The atlas and its three sprites make 4. The sprites become unused only once the atlas is gone,
  // so a single pass over the cache would not be certain to free them.
  EXPECT_EQ(Resources::UnloadUnused(), 4u);
  EXPECT_EQ(Resources::cachedCount(), 1u);
  EXPECT_EQ(Resources::Load<TextAsset>("Texts/hello"), held);
}

// A failure is logged once per resource so that code asking again and again does not flood the
// log. Of the three calls, the second adds no line.
TEST_F(ResourceStore, LoadLogsEachFailureOnceAndReturnsNull) {
  EXPECT_EQ(Resources::Load<TextAsset>("Texts/nothere"), nullptr);
  EXPECT_EQ(Resources::Load<TextAsset>("Texts/nothere"), nullptr);
  EXPECT_EQ(Resources::Load<TextAsset>("Texts/alsomissing"), nullptr);
  ASSERT_EQ(logged.size(), 2u);
  EXPECT_NE(logged[0].find("\"Texts/nothere\""), std::string::npos) << logged[0];
  EXPECT_NE(logged[1].find("\"Texts/alsomissing\""), std::string::npos) << logged[1];

  // Clearing the cache also forgets which failures were logged, so the same missing path is
  // reported a third time in total.
  Resources::ClearCache();
  EXPECT_EQ(Resources::Load<TextAsset>("Texts/nothere"), nullptr);
  EXPECT_EQ(logged.size(), 3u);
}

// Must not get a loader in any test: the fixture clears assets afterwards, not registrations.
struct Unregistered : Asset {};
struct Quiet : Asset {};
struct Loop : Asset {};
// Counts entries into the loader below, to show where the recursion stops.
int g_loopDepth = 0;

TEST_F(ResourceStore, LoadWithoutLoaderNamesTypeAndPath) {
  Result<std::shared_ptr<Unregistered>> r = Resources::TryLoad<Unregistered>("Texts/hello");
  ASSERT_FALSE(r.ok());
  EXPECT_NE(r.message().find("no loader"), std::string::npos) << r.message();
  // The message carries the C++ type's name, since the path alone does not tell which loader is
  // absent.
  EXPECT_NE(r.message().find("Unregistered"), std::string::npos) << r.message();
  EXPECT_NE(r.message().find("\"Texts/hello\""), std::string::npos) << r.message();
}

// A loader may return a bare reason. The store then adds the path, so the message can be traced to
// a resource.
TEST_F(ResourceStore, LoaderErrorWithoutThePathGetsThePath) {
  Resources::RegisterLoader<Quiet>(
      [](std::string_view) -> Result<std::shared_ptr<Quiet>> { return Status::Error("bad header"); });
  Result<std::shared_ptr<Quiet>> r = Resources::TryLoad<Quiet>("Audio/door");
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.message(), "Resources: cannot load \"Audio/door\": bad header");
}

TEST_F(ResourceStore, AssetThatLoadsItselfFailsInsteadOfRecursing) {
  g_loopDepth = 0;
  Resources::RegisterLoader<Loop>([](std::string_view path) -> Result<std::shared_ptr<Loop>> {
    // A guard for the test itself: if the store did not stop the cycle, this would end it at the
    // fourth entry instead of overflowing the stack.
    if (++g_loopDepth > 3) return Status::Error("runaway recursion");
    // Asks for the very asset being loaded. The store has to know which loads are in progress, as
    // nothing is cached until the loader returns.
    Result<std::shared_ptr<Loop>> inner = Resources::TryLoad<Loop>(path);
    if (!inner) return inner.status();
    return *inner;
  });
  Result<std::shared_ptr<Loop>> r = Resources::TryLoad<Loop>("Data/loop");
  ASSERT_FALSE(r.ok());
  // One entry means that the inner request was refused before the loader was called again.
  EXPECT_EQ(g_loopDepth, 1);
  EXPECT_NE(r.message().find("\"Data/loop\" needs itself"), std::string::npos) << r.message();
  // The failed load leaves no half-made entry behind.
  EXPECT_EQ(Resources::cachedCount(), 0u);
}

}  // namespace
}  // namespace engine
