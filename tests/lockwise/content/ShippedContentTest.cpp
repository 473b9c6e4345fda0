// Every scene and prefab shipped in Resources/ builds, and says nothing while
// doing so: no warning or error in the log; each one saves back to the
// objects it built.

#include <gmock/gmock.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/content/DataAssets.h"
#include "engine/content/ObjectBuilder.h"
#include "engine/content/Prefabs.h"
#include "engine/content/SceneWriter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fsm/FsmGlobals.h"
#include "engine/log/LogCapture.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine/render/backend/Texture.h"
#include "engine/resources/JsonParse.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneAsset.h"
#include "engine/resources/TextAsset.h"
#include "lockwise/records/AchievementVoCfgMgr.h"
#include "screens/GameTypes.h"
#include "support/EngineTest.h"

namespace lockwise {
namespace {

namespace fs = std::filesystem;

// Resource paths of the files under Resources/ ending in `suffix`.
std::vector<std::string> ShippedPaths(std::string_view suffix) {
  // The directory comes in as a build-time macro; the iterator below throws if it does not exist,
  // which fails the caller instead of returning an empty list.
  const fs::path root = LOCKWISE_RESOURCE_DIR;
  std::vector<std::string> paths;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    // generic_string gives forward slashes on every platform, which is the form resource paths
    // take.
    const std::string rel = fs::relative(entry.path(), root).generic_string();
    // The strict size comparison drops a file whose whole relative path is the suffix, as it would
    // yield an empty resource path. With the suffix ".svg", "UI/a.svg" becomes "UI/a".
    if (entry.is_regular_file() && rel.size() > suffix.size() && rel.ends_with(suffix))
      paths.push_back(rel.substr(0, rel.size() - suffix.size()));
  }
  // The order is whatever the directory iterator delivers, which the standard leaves unspecified,
  // so callers must not depend on it.
  return paths;
}

// Prepares what shipped content needs before it can be built: types, data asset loaders, sorting
// layers, machine globals and the achievement table. The log capture is a member, so it is
// constructed before SetUp runs. A fatal failure in SetUp makes GoogleTest skip the test body, but
// TearDown still runs.
class ShippedContentTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes();
    engine::RegisterDataAssetLoaders();
    ASSERT_TRUE(engine::SortingLayers::LoadFromResources().ok());
    ASSERT_TRUE(engine::FsmGlobals::Get().Reload().ok());
    // Level machines name achievements, which are checked against the table.
    std::shared_ptr<engine::TextAsset> achievements =
        engine::Resources::Load<engine::TextAsset>("Configs/AchievementCfg");
    // Fatal, since the next line dereferences the asset.
    ASSERT_NE(achievements, nullptr);
    ASSERT_TRUE(AchievementVoCfgMgr::SP()->Init(achievements->text()));
  }
  void TearDown() override {
    // The sorting layers are static state that outlives the fixture, so the shipped set is
    // replaced here to keep it from reaching later tests in the same process.
    engine::SortingLayers::Set({"Default"});
    EngineTest::TearDown();
  }

  engine::log::Capture log;
};

TEST_F(ShippedContentTest, EverySceneAndPrefabBuildsWithoutAWarning) {
  const std::vector<std::string> scenes = ShippedPaths(engine::SceneAsset::kExtension);
  const std::vector<std::string> prefabs = ShippedPaths(".prefab.json");
  // The lower bounds keep the test from passing on an empty or wrong directory, where the loops
  // below would check nothing.
  EXPECT_GE(scenes.size(), 6u);
  EXPECT_GE(prefabs.size(), 1u);
  for (const std::string& path : scenes) {
    SCOPED_TRACE(path);
    auto asset = engine::Resources::TryLoad<engine::SceneAsset>(path);
    // A scene that does not load ends the whole test because the asset is dereferenced next, while
    // a failed build below is only recorded and the remaining files are still tried.
    ASSERT_TRUE(asset.ok()) << asset.message();
    auto roots = engine::ObjectBuilder::BuildAll((*asset)->document(), (*asset)->fileName());
    EXPECT_TRUE(roots.ok()) << roots.message();
  }
  for (const std::string& path : prefabs) {
    SCOPED_TRACE(path);
    auto tpl = engine::Prefabs::Template(path);
    EXPECT_TRUE(tpl.ok()) << tpl.message();
  }
  // Checked once after both loops, so a failure here carries no path trace; the messages
  // themselves have to tell which file they came from.
  EXPECT_THAT(log.Messages(engine::log::Level::Warn), ::testing::IsEmpty());
}

// Headless runs rasterise an SVG only when it is first drawn, so a broken one
// would go unseen until a player looks at it: every shipped image is drawn
// into pixels here, at the size its sprite reports.
TEST_F(ShippedContentTest, EveryImageDecodesToThePixelsOfItsDeclaredSize) {
  std::vector<std::string> images = ShippedPaths(".svg");
  for (const std::string& png : ShippedPaths(".png")) images.push_back(png);
  EXPECT_GE(images.size(), 60u);
  for (const std::string& path : images) {
    SCOPED_TRACE(path);
    auto sprite = engine::Resources::TryLoad<engine::Sprite>(path);
    ASSERT_TRUE(sprite.ok()) << sprite.message();
    const engine::Texture& texture = *(*sprite)->texture();
    // Four entries per pixel: a 64 x 32 texture must hold 8192. The casts widen each factor before
    // multiplying, so the product is not computed in int. An empty texture would satisfy this as 0
    // == 0, which is why both dimensions are checked as well.
    EXPECT_EQ(texture.pixels().size(), size_t(texture.width()) * size_t(texture.height()) * 4);
    EXPECT_GT(texture.width(), 0);
    EXPECT_GT(texture.height(), 0);
  }
  EXPECT_THAT(log.Messages(engine::log::Level::Warn), ::testing::IsEmpty());
}

using Roots = std::vector<std::unique_ptr<engine::GameObject>>;

// Makes the non-owning list that SceneWriter::Save takes; the pointers are valid only while
// `roots` keeps its objects.
std::vector<const engine::GameObject*> View(const Roots& roots) {
  std::vector<const engine::GameObject*> out;
  for (const auto& r : roots) out.push_back(r.get());
  return out;
}

// Names, flags, transforms, component types and every field value of two trees.
void ExpectSameTree(const engine::GameObject& a, const engine::GameObject& b) {
  // The traces nest through the recursion, so a failure deep in the tree prints the chain of names
  // leading to it.
  SCOPED_TRACE(a.name());
  EXPECT_EQ(a.name(), b.name());
  EXPECT_EQ(a.tag(), b.tag());
  EXPECT_EQ(a.activeSelf(), b.activeSelf());
  EXPECT_EQ(a.layer(), b.layer());
  EXPECT_EQ(a.contentId(), b.contentId());
  EXPECT_EQ(a.transform()->localPosition(), b.transform()->localPosition());
  EXPECT_EQ(a.transform()->localEulerAngles(), b.transform()->localEulerAngles());
  EXPECT_EQ(a.transform()->localScale(), b.transform()->localScale());
  // Guards the indexing below. A fatal failure returns only from this call, so the parent still
  // goes on to compare the siblings.
  ASSERT_EQ(a.components().size(), b.components().size());
  for (size_t i = 0; i < a.components().size(); ++i) {
    const engine::TypeInfo* ta = engine::TypeRegistry::Get().TypeOf(*a.components()[i]);
    const engine::TypeInfo* tb = engine::TypeRegistry::Get().TypeOf(*b.components()[i]);
    // Both pointers come from the one registry, so equal types give equal pointers. Two components
    // unknown to the registry both give null, pass here and are skipped by the next line, leaving
    // their fields uncompared.
    ASSERT_EQ(ta, tb);
    if (!ta || !ta->castObject) continue;
    // castObject turns the component pointer into the object pointer that SaveFields reads from;
    // the type name is printed because the trace only names the object.
    EXPECT_EQ(ta->SaveFields(ta->castObject(a.components()[i].get())),
              tb->SaveFields(tb->castObject(b.components()[i].get())))
        << ta->name;
  }
  ASSERT_EQ(a.childCount(), b.childCount());
  for (size_t i = 0; i < a.childCount(); ++i) ExpectSameTree(*a.GetChild(i), *b.GetChild(i));
}

// Inherits the full content setup, which therefore runs again for each file.
class ShippedRoundTripTest : public ShippedContentTest, public ::testing::WithParamInterface<std::string> {};

// Each shipped scene and prefab: load, save, load again gives the same
// objects, and saving that gives the same document.
TEST_P(ShippedRoundTripTest, LoadSaveLoadGivesTheSameObjectsAndDocument) {
  const std::string file = GetParam();
  // Reads the file straight from disk and not through Resources, so the parameter keeps its
  // extension. A file that cannot be opened leaves `text` empty.
  std::ifstream in(std::string(LOCKWISE_RESOURCE_DIR) + "/" + file);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  engine::Result<nlohmann::json> doc = engine::ParseJson(text, file);
  ASSERT_TRUE(doc.ok()) << doc.message();
  engine::Result<Roots> first = engine::ObjectBuilder::BuildAll(*doc, file);
  ASSERT_TRUE(first.ok()) << first.message();
  const nlohmann::json saved = engine::SceneWriter::Save(View(*first));
  // The label differs from the first build's, so a message shows whether the shipped document or
  // the saved one was at fault.
  engine::Result<Roots> second = engine::ObjectBuilder::BuildAll(saved, file + " (saved)");
  ASSERT_TRUE(second.ok()) << second.message() << "\n" << saved.dump(2);
  // Compares the two saved documents and not the shipped one, so a hand-written file may be laid
  // out differently from what SceneWriter emits. Anything lost in the first save would be missing
  // from both, which is what the tree comparison below catches.
  EXPECT_EQ(engine::SceneWriter::Save(View(*second)), saved);
  ASSERT_EQ(first->size(), second->size());
  for (size_t i = 0; i < first->size(); ++i) ExpectSameTree(*(*first)[i], *(*second)[i]);
}

// Called while GoogleTest registers the parameterised tests, before any SetUp, so it may use the
// file system but not the engine's resources.
std::vector<std::string> ShippedFiles() {
  std::vector<std::string> files;
  for (const std::string& p : ShippedPaths(engine::SceneAsset::kExtension))
    files.push_back(p + std::string(engine::SceneAsset::kExtension));
  for (const std::string& p : ShippedPaths(".prefab.json")) files.push_back(p + ".prefab.json");
  return files;
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedRoundTripTest, ::testing::ValuesIn(ShippedFiles()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names and requires them to be unique. "UI/Bag.prefab.json" becomes
                           // "UI_Bag", so two files must not differ only in punctuation or in what
                           // follows the first dot. The cast to unsigned char is needed because
                           // isalnum is undefined for negative values.
                           std::string name = info.param.substr(0, info.param.find('.'));
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

}  // namespace
}  // namespace lockwise
