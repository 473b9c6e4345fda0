/*
 * Checks that prefab and scene files load into JSON documents and that a failed load says which
 * file is at fault and where. Most tests go through the resource store set up by the fixture, from
 * a path without extension to a file under the test data. The last one hands text straight to the
 * asset's own parser and needs neither store nor file. TryLoad is used where the message matters,
 * and Load where success is expected.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ResourceFixture.h"
#include "engine/resources/PrefabAsset.h"
#include "engine/resources/SceneAsset.h"

namespace engine {
namespace {

using ResourceDocuments = testing::ResourceFixture;

// The asset keeps two names: the path it was asked for, and that path with the extension of its
// kind, which messages use.
TEST_F(ResourceDocuments, PrefabAndSceneHoldTheParsedDocument) {
  auto door = Resources::Load<PrefabAsset>("Prefabs/Door");
  // Load returns only null on failure, so the captured log line is printed as the reason.
  ASSERT_NE(door, nullptr) << (logged.empty() ? "" : logged[0]);
  EXPECT_EQ(door->fileName(), "Prefabs/Door.prefab.json");
  EXPECT_EQ(door->path(), "Prefabs/Door");
  EXPECT_EQ(door->document()["objects"][0]["name"], "Door");

  // Scenes are asked for by bare name; the folder is added here, before the store sees the path.
  EXPECT_EQ(SceneAsset::ResourcePathOf("Room"), "Scenes/Room");
  auto room = Resources::Load<SceneAsset>(SceneAsset::ResourcePathOf("Room"));
  ASSERT_NE(room, nullptr) << (logged.empty() ? "" : logged[0]);
  EXPECT_EQ(room->fileName(), "Scenes/Room.scene.json");
  EXPECT_EQ(room->name(), "Room");
  EXPECT_EQ(room->document()["objects"][0]["name"], "Lamp");
}

TEST_F(ResourceDocuments, ParseErrorNamesTheFileLineAndColumn) {
  Result<std::shared_ptr<PrefabAsset>> prefab = Resources::TryLoad<PrefabAsset>("Prefabs/Broken");
  ASSERT_FALSE(prefab.ok());
  // A search with rfind from position 0 can match only at the start, so this is a prefix test that
  // leaves the parser's own wording open.
  EXPECT_EQ(prefab.message().rfind("Prefabs/Broken.prefab.json: parse error at line 3, column 33:", 0), 0u)
      << prefab.message();

  Result<std::shared_ptr<SceneAsset>> scene = Resources::TryLoad<SceneAsset>("Scenes/Broken");
  ASSERT_FALSE(scene.ok());
  EXPECT_EQ(scene.message().rfind("Scenes/Broken.scene.json: parse error at line 3, column 1:", 0), 0u)
      << scene.message();
  // The JSON library begins its messages with such a tag; it must be stripped before the text
  // reaches the user.
  EXPECT_EQ(scene.message().find("[json.exception"), std::string::npos) << scene.message();
}

// A list is valid JSON, so this refusal comes from a check after parsing and carries no line or
// column.
TEST_F(ResourceDocuments, DocumentMustBeAnObject) {
  Result<std::shared_ptr<PrefabAsset>> list = Resources::TryLoad<PrefabAsset>("Prefabs/List");
  ASSERT_FALSE(list.ok());
  EXPECT_EQ(list.message(), "Prefabs/List.prefab.json: expected a JSON object at the top level");
}

TEST_F(ResourceDocuments, MissingSceneNamesItsFile) {
  Result<std::shared_ptr<SceneAsset>> r = Resources::TryLoad<SceneAsset>("Scenes/Nowhere");
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.message(),
            "Resources: missing resource \"Scenes/Nowhere\" (looked for Scenes/Nowhere.scene.json)");
}

// Parse gets a resource path, yet its errors name the file that path would have, with the
// extension added.
TEST(ResourceDocumentsInMemory, ParseNamesThePathAsAFile) {
  Result<std::shared_ptr<SceneAsset>> ok = SceneAsset::Parse("Scenes/Test", R"({"objects": []})");
  ASSERT_TRUE(ok.ok()) << ok.message();
  EXPECT_EQ((*ok)->path(), "Scenes/Test");
  EXPECT_TRUE((*ok)->document()["objects"].is_array());

  Result<std::shared_ptr<PrefabAsset>> bad = PrefabAsset::Parse("Prefabs/Test", "{\"a\": }");
  ASSERT_FALSE(bad.ok());
  // Columns count from 1: in {"a": } the closing brace, where a value was expected, is the seventh
  // character.
  EXPECT_EQ(bad.message().rfind("Prefabs/Test.prefab.json: parse error at line 1, column 7:", 0), 0u)
      << bad.message();
}

}  // namespace
}  // namespace engine
