/*
 * Exercises the TBUtility helpers that touch the engine or the disk. The scene tests build objects
 * in the engine's world and step frames or flush destruction by hand, so deferred effects can be
 * seen before and after. The file tests need no engine fixture and work in a temporary folder of
 * their own.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/backend/Texture.h"
#include "framework/utils/TBUtility.h"
#include "support/EngineTest.h"

namespace Tamber {
namespace {

namespace fs = std::filesystem;

// The pointer query and the reachability override are static settings that outlive a test, so both
// are cleared here before the engine fixture is torn down.
class UtilitySceneTest : public testsupport::EngineTest {
 protected:
  void TearDown() override {
    TBUtility::SetPointerOverUIQuery(nullptr);
    engine::Application::SetReachabilityOverride(std::nullopt);
    EngineTest::TearDown();
  }
};

// Logs its object's name when destroyed.
struct DestroyLog : engine::Component {
  // Must be set before the object is destroyed, as OnDestroy dereferences it unchecked.
  std::vector<std::string>* log = nullptr;
  void OnDestroy() override { log->push_back(gameObject()->name()); }
};

TEST_F(UtilitySceneTest, DestroyChildrenTakesTheLastChildFirstAtTheEndOfTheFrame) {
  std::vector<std::string> log;
  engine::GameObject* parent = engine::GameObject::Create("parent");
  for (const char* name : {"a", "b", "c"}) {
    engine::GameObject* child = engine::GameObject::Create(name);
    child->transform()->SetParent(parent->transform());
    child->AddComponent<DestroyLog>()->log = &log;
  }
  TBUtility::DestroyChildren(*parent->transform());
  EXPECT_EQ(parent->childCount(), 3u);  // deferred
  // Stands in for the end of the frame, when queued destruction is carried out; until then the
  // parent still counts three children.
  engine::World::Get().FlushDestroyed();
  EXPECT_EQ(parent->childCount(), 0u);
  EXPECT_EQ(log, (std::vector<std::string>{"c", "b", "a"}));
}

TEST_F(UtilitySceneTest, ResetLocalTransformRestoresIdentity) {
  engine::GameObject* go = engine::GameObject::Create("moved");
  engine::Transform* t = go->transform();
  t->SetLocalPosition({1, 2, 3});
  t->SetLocalEulerAngles({0, 0, 45});
  t->SetLocalScale({2, 3, 1});
  TBUtility::ResetLocalTransform(*t);
  EXPECT_EQ(t->localPosition(), (engine::Vec3{0, 0, 0}));
  EXPECT_EQ(t->localRotation(), 0);
  EXPECT_EQ(t->localScale(), (engine::Vec3{1, 1, 1}));
}

TEST_F(UtilitySceneTest, GetTopObjectFindsRootsOfTheActiveSceneOnly) {
  engine::GameObject* root = engine::GameObject::Create("Panel");
  engine::GameObject* child = engine::GameObject::Create("Deep");
  child->transform()->SetParent(root->transform());
  engine::GameObject* kept = engine::GameObject::Create("Kept");
  // Kept has no parent either, but this takes it out of the active scene, so the lookup below must
  // miss it.
  engine::World::Get().DontDestroyOnLoad(kept);
  EXPECT_EQ(TBUtility::GetTopObject("Panel"), root);
  // Deep exists but has a parent, and the search doesn't descend.
  EXPECT_EQ(TBUtility::GetTopObject("Deep"), nullptr);
  EXPECT_EQ(TBUtility::GetTopObject("Kept"), nullptr);
}

TEST_F(UtilitySceneTest, InputDownReportsOnlyATouchThatJustBegan) {
  EXPECT_EQ(TBUtility::InputDown(), -1);
  // An injected touch becomes visible at the next BeginFrame; its finger id, 3, is what InputDown
  // returns.
  engine::Input::InjectTouch(3, engine::TouchPhase::Began, {10, 10});
  engine::Input::BeginFrame(1.0f / 60);
  EXPECT_EQ(TBUtility::InputDown(), 3);
  engine::Input::BeginFrame(1.0f / 60);  // now stationary
  EXPECT_EQ(TBUtility::InputDown(), -1);
}

TEST_F(UtilitySceneTest, PointerOverUIAsksTheInstalledQuery) {
  // With no query installed the answer is false.
  EXPECT_FALSE(TBUtility::IsPointerOverUI(0));
  TBUtility::SetPointerOverUIQuery([](int finger) { return finger == 2; });
  EXPECT_TRUE(TBUtility::IsPointerOverUI(2));
  EXPECT_FALSE(TBUtility::IsPointerOverUI(0));
}

TEST_F(UtilitySceneTest, WifiMeansLocalAreaReachability) {
  using R = engine::NetworkReachability;
  for (auto [r, wifi] : {std::pair{R::ReachableViaLocalArea, true},
                         {R::ReachableViaCarrier, false},
                         {R::NotReachable, false}}) {
    engine::Application::SetReachabilityOverride(r);
    EXPECT_EQ(TBUtility::IsWifi(), wifi);
  }
}

TEST_F(UtilitySceneTest, RendererSortingByLayerThenOrderThenZ) {
  // The list order ranks the layers, so Back draws before Front.
  engine::SortingLayers::Set({"Default", "Back", "Front"});
  // Builds a renderer with the three sort keys; z is the world position of its object.
  auto make = [](const char* layer, int order, float z) {
    engine::GameObject* go = engine::GameObject::Create("r");
    go->transform()->SetPosition({0, 0, z});
    auto* r = go->AddComponent<engine::SpriteRenderer>();
    r->SetSortingLayerName(layer);
    r->SetSortingOrder(order);
    return r;
  };
  struct Case {
    engine::Renderer *a, *b;
    int expected;
  } cases[] = {
      {make("Back", 9, 5), make("Front", 0, 0), -1}, {make("Front", 0, 0), make("Back", 9, 5), 1},
      {make("Back", 1, 5), make("Back", 2, 0), -1},  {make("Back", 1, -1), make("Back", 1, 2), -1},
      {make("Back", 1, 2), make("Back", 1, -1), 1},  {make("Back", 1, 2), make("Back", 1, 2), 0},
  };
  // A later key counts only when the earlier ones tie: Back with order 9 still precedes Front with
  // order 0, and order 1 at z 5 precedes order 2 at z 0. With layer and order equal, the smaller z
  // comes first.
  for (const Case& c : cases) EXPECT_EQ(TBUtility::RenederSorting(*c.a, *c.b), c.expected);
  // Replaces the three test layers with the configured list, so later tests don't inherit them.
  EXPECT_TRUE(engine::SortingLayers::LoadFromResources().ok());
}

class UtilityFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name in the path keeps tests of this fixture out of each other's folders.
    dir = fs::temp_directory_path() /
          ("tbutility_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted run may have left under the same name.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

TEST_F(UtilityFileTest, FileExistsOnlyForRegularFiles) {
  const fs::path file = dir / "save.bin";
  EXPECT_FALSE(TBUtility::isFileExists(file.string()));
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // next check.
  std::ofstream(file) << "x";
  EXPECT_TRUE(TBUtility::isFileExists(file.string()));
  // The folder does exist, but a directory must not count as a file.
  EXPECT_FALSE(TBUtility::isFileExists(dir.string()));
}

TEST_F(UtilityFileTest, SaveJPGWritesAJpegOverAnyOldFile) {
  std::vector<uint8_t> rgba(16 * 8 * 4);
  for (size_t i = 0; i < rgba.size(); i += 4) {
    rgba[i] = 200;
    // The cast wraps at 256, so green climbs from 0 to 252 in steps of 4 and starts again after 64
    // pixels, halfway down the image.
    rgba[i + 1] = static_cast<uint8_t>(i);
    rgba[i + 2] = 30;
    rgba[i + 3] = 255;
  }
  auto texture = engine::Texture::FromPixels(16, 8, rgba);
  ASSERT_TRUE(texture);
  const fs::path out = dir / "shot.jpg";
  // Old content lets the test tell replacement from appending or a partial overwrite.
  std::ofstream(out) << "an older, longer file that must disappear completely";
  engine::Status s = TBUtility::SaveJPG(out.string(), *texture);
  ASSERT_TRUE(s.ok()) << s.message();
  std::ifstream in(out, std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
  // Must stop the test here if it fails, because the checks below index from both ends.
  ASSERT_GT(bytes.size(), 4u);
  EXPECT_EQ(bytes[0], 0xFF);
  EXPECT_EQ(bytes[1], 0xD8);  // start of image
  EXPECT_EQ(bytes[bytes.size() - 2], 0xFF);
  EXPECT_EQ(bytes[bytes.size() - 1], 0xD9);  // end of image
  // No file with this suffix may remain beside the finished image.
  EXPECT_FALSE(fs::exists(out.string() + ".tmp"));
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()).find("older"), std::string::npos);
}

// The parent folder is deliberately not created; the failure must come back as a status whose
// message contains the full path.
TEST_F(UtilityFileTest, SaveJPGIntoAMissingFolderFailsAndNamesThePath) {
  std::vector<uint8_t> rgba(4 * 4 * 4, 255);
  auto texture = engine::Texture::FromPixels(4, 4, rgba);
  const std::string path = (dir / "missing" / "x.jpg").string();
  engine::Status s = TBUtility::SaveJPG(path, *texture);
  EXPECT_FALSE(s.ok());
  EXPECT_NE(s.message().find(path), std::string::npos);
}

}  // namespace
}  // namespace Tamber
