/*
 * Checks that scene text becomes live objects with their references, events and prefab overrides
 * in place, and that bad text is turned down with a message saying where it went wrong. The
 * fixture registers one test component, points the resource root at the test data and makes a
 * headless engine, in that order, before a scene is loaded. The earlier tests load scene files by
 * name through SceneManager and look at the World. The last one feeds text straight to
 * SceneAsset::Parse and ObjectBuilder::BuildAll, so it needs no scene file of its own.
 */
#include <gmock/gmock.h>

#include "engine/content/ObjectBuilder.h"
#include "engine/content/Prefabs.h"
#include "engine/content/SceneManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/LogCapture.h"
#include "engine/reflect/PersistentEvent.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/SceneAsset.h"
#include "support/EngineTest.h"
#include "support/HeadlessEngine.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::SceneManager;
using engine::World;
using ::testing::HasSubstr;

// Reserving the full size first means the 100000-fold strings are built without regrowing. `times`
// must not be negative: the cast to size_t would turn it into a huge size.
std::string Repeat(std::string_view piece, int times) {
  std::string out;
  out.reserve(piece.size() * size_t(times));
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

// One object `levels` deep through "children", `bottom` at the deepest level.
std::string DeepChildren(int levels, std::string_view bottom = R"({"name": "Bottom"})") {
  // `bottom` is itself the last level, so only levels - 1 wrappers go around it: DeepChildren(3)
  // gives Level, Level, Bottom. Each "]}" in the tail closes one children array and its object,
  // and the final one closes "objects" and the document. With levels 1, `bottom` is the root
  // object.
  return R"({"objects": [)" + Repeat(R"({"name": "Level", "children": [)", levels - 1) + std::string(bottom) +
         Repeat("]}", levels - 1) + "]}";
}

// Has a reference to an object, a reference to a component, a plain number and an event, so one
// component exercises each of these field kinds. Scene files address the members by the names
// given in RegisterTestTypes.
struct TestLinks : engine::Component {
  Ref<GameObject> target;
  Ref<engine::SpriteRenderer> renderer;
  int count = 0;
  engine::PersistentEvent onUse;
  void Bump(int by) { count += by; }
};

// SetUp runs before each test, but the registration belongs to the whole process. The static flag
// makes the second and later calls do nothing.
void RegisterTestTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  engine::RegisterComponent<TestLinks>("TestLinks")
      .Field("target", &TestLinks::target)
      .Field("renderer", &TestLinks::renderer)
      .Field("count", &TestLinks::count)
      .Field("onUse", &TestLinks::onUse)
      .Method("Bump", &TestLinks::Bump);
}

class SceneLoadingTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterTestTypes();
    engine::Resources::SetRoot(LOCKWISE_TEST_DATA_DIR "/content");
    engine_ = testsupport::MakeHeadlessEngine();
  }
  std::unique_ptr<engine::Engine> engine_;
};

TEST_F(SceneLoadingTest, LoadsObjectsReferencesEventsAndPrefabOverrides) {
  ASSERT_TRUE(SceneManager::LoadSceneNow("First").ok());
  EXPECT_EQ(World::Get().activeScene()->name(), "First");
  GameObject* door = World::Get().FindWithTag("Interactive");
  ASSERT_NE(door, nullptr);
  EXPECT_EQ(door->name(), "Door");
  EXPECT_EQ(door->transform()->position(), (engine::Vec3{1, 2, 0}));

  auto* links = door->GetComponent<TestLinks>();
  GameObject* keeper = World::Get().Find("Keeper");
  EXPECT_EQ(links->target.Get(), keeper);
  EXPECT_EQ(links->renderer.Get(), door->FindChild("Lamp")->GetComponent<engine::SpriteRenderer>());
  // No listener is added in code, so what this calls can come only from the loaded data. The
  // effect is read on a different object, Keeper, which also shows that the event's target was
  // resolved.
  links->onUse.Invoke();
  EXPECT_EQ(keeper->GetComponent<TestLinks>()->count, 3);

  GameObject* crate = World::Get().Find("Crate A");
  ASSERT_NE(crate, nullptr);
  EXPECT_EQ(crate->GetComponent<TestLinks>()->count, 7);
  GameObject* lid = crate->FindChild("Lid");
  ASSERT_NE(lid, nullptr);
  EXPECT_EQ(lid->GetComponent<engine::SpriteRenderer>()->sortingOrder(), 5);
  EXPECT_EQ(crate->GetComponent<TestLinks>()->target.Get(), lid) << "prefab-internal ref remapped";
}

TEST_F(SceneLoadingTest, PersistentObjectsSurviveLoadsAndOthersGo) {
  ASSERT_TRUE(SceneManager::LoadSceneNow("First").ok());
  GameObject* keeper = World::Get().Find("Keeper");
  World::Get().DontDestroyOnLoad(keeper);
  // Held as a Ref, not a raw pointer, because the door is destroyed further down and the handle
  // must still be testable then.
  Ref<GameObject> door(World::Get().Find("Door"));
  std::vector<std::string> changes;
  // Added after First is loaded, so that load leaves no entry and the list holds just the one
  // change to Second.
  World::Get().AddSceneChangedListener(
      [&](const std::string& from, engine::Scene& to) { changes.push_back(from + ">" + to.name()); });

  SceneManager::LoadScene("Second");
  EXPECT_TRUE(door) << "a requested load waits for the next frame";
  testsupport::RunFrames(*engine_, 1);
  EXPECT_FALSE(door);
  // Compares addresses: it must be the very object kept from First, not another one with the same
  // name.
  EXPECT_EQ(World::Get().Find("Keeper"), keeper);
  EXPECT_NE(World::Get().Find("Second Root"), nullptr);
  // Keeper and Second Root are both alive here, yet the scene counts a single root, so a kept
  // object does not join the roots of the new scene.
  EXPECT_EQ(World::Get().activeScene()->rootCount(), 1u);
  EXPECT_EQ(changes, (std::vector<std::string>{"First>Second"}));
}

TEST_F(SceneLoadingTest, InstantiateCopiesTheTreeAndRemapsInnerReferences) {
  ASSERT_TRUE(SceneManager::LoadSceneNow("First").ok());
  GameObject* door = World::Get().Find("Door");
  GameObject* copy = engine::Instantiate(*door);
  ASSERT_NE(copy, door);
  auto* links = copy->GetComponent<TestLinks>();
  // Were the reference copied as it stands, it would still point at the original door's lamp, and
  // changing one door would affect the other.
  EXPECT_EQ(links->renderer.Get(), copy->FindChild("Lamp")->GetComponent<engine::SpriteRenderer>())
      << "reference inside the copied tree points into the copy";
  EXPECT_EQ(links->target.Get(), World::Get().Find("Keeper")) << "outside reference kept";
  EXPECT_EQ(copy->FindChild("Lamp")->GetComponent<engine::SpriteRenderer>()->sortingOrder(), 2);
  EXPECT_TRUE(copy->activeInHierarchy());
}

TEST_F(SceneLoadingTest, BadContentIsRefusedWithFileObjectAndField) {
  struct Case {
    const char* scene;
    // Pieces that must each occur somewhere in the message. The wording between them is free to
    // change.
    std::vector<const char*> parts;
  };
  const Case cases[] = {
      {"BadType",
       {"Scenes/BadType.scene.json", "object 'Thing'", "unknown component type \"NoSuchComponent\""}},
      {"BadField", {"BadField.scene.json", "object 'Thing'", "field 'TestLinks.cuont'", "unknown field"}},
      {"BadRef",
       {"BadRef.scene.json", "object 'Thing'", "field 'TestLinks.target'", "unknown id \"nobody\""}},
      {"BadValue", {"BadValue.scene.json", "field 'TestLinks.count'", "expected an integer"}},
      {"BadJson", {"BadJson.scene.json", "line"}},
      {"BadPrefab", {"BadPrefab.scene.json", "object 'Ghost'", "Prefabs/Missing"}},
      {"NoSuchScene", {"Scenes/NoSuchScene"}},
  };
  // Gives the loop a known scene to keep. Without it, the last check in the loop would have
  // nothing to compare with.
  ASSERT_TRUE(SceneManager::LoadSceneNow("Second").ok());
  for (const Case& c : cases) {
    engine::Status s = SceneManager::LoadSceneNow(c.scene);
    // Stops the test at once, since the message of a successful status would say nothing about the
    // pieces looked for below.
    ASSERT_FALSE(s.ok()) << c.scene;
    for (const char* part : c.parts) EXPECT_THAT(s.message(), HasSubstr(part)) << c.scene;
    EXPECT_EQ(World::Get().activeScene()->name(), "Second") << "a failed load keeps the old scene";
  }
}

// Content that used to exhaust the stack or pass without a word. Each case is a
// scene file's text: its load fails naming the file, or it loads with the
// warnings given.
TEST_F(SceneLoadingTest, HostileContentIsRefusedOrWarnedAboutNamingFileObjectAndField) {
  struct Case {
    const char* name;
    std::string scene;
    std::vector<const char*> error;  // empty: loads
    std::vector<const char*> warning;
  };
  // The brackets balance, so this is valid JSON, and only its depth is unusual. Parsing that
  // recursed once per bracket would need 100000 nested calls.
  const std::string deepArrays = Repeat("[", 100000) + Repeat("]", 100000);
  // The depth cases sit on both sides of the limit: 100 levels load and 101 fail. A prefab's own
  // levels count as well: Crate placed at level 100 puts its Lid at level 101, so that case fails
  // and names Crate. The same nested arrays are an error in a known integer field, but pass
  // quietly under the "comment" key.
  const Case cases[] = {
      {"self-including prefab",
       R"({"objects": [{"prefab": "Prefabs/SelfNested"}]})",
       {"Prefabs/SelfNested.prefab.json", "contains itself", "(Prefabs/SelfNested -> Prefabs/SelfNested)"},
       {}},
      {"prefabs including each other",
       R"({"objects": [{"prefab": "Prefabs/LoopA"}]})",
       {"Prefabs/LoopA.prefab.json", "contains itself", "(Prefabs/LoopA -> Prefabs/LoopB -> Prefabs/LoopA)"},
       {}},
      {"10000 levels of children",
       DeepChildren(10000),
       {"Scenes/Hostile.scene.json", "object 'Level'", "nested more than 100 levels deep"},
       {}},
      {"101 levels of children", DeepChildren(101), {"nested more than 100 levels deep"}, {}},
      {"100 levels of children", DeepChildren(100), {}, {}},
      {"a two-level prefab at level 100",
       DeepChildren(100, R"({"prefab": "Prefabs/Crate"})"),
       {"object 'Crate'", "nested more than 100 levels deep"},
       {}},
      {"100000 nested arrays in a field",
       R"({"objects": [{"name": "Thing", "components": [{"type": "TestLinks", "count": )" + deepArrays +
           "}]}]}",
       {"object 'Thing'", "field 'TestLinks.count'", "expected an integer"},
       {}},
      {"100000 nested arrays in a comment", R"({"comment": )" + deepArrays + R"(, "objects": []})", {}, {}},
      {"orthographicSize 0",
       R"({"objects": [{"name": "Eye", "components": [{"type": "Camera", "orthographicSize": 0}]}]})",
       {"Scenes/Hostile.scene.json", "object 'Eye'", "field 'Camera.orthographicSize'",
        "must be greater than 0"},
       {}},
      {"negative orthographicSize in a prefab override",
       R"({"objects": [{"prefab": "Prefabs/Crate", "name": "C", "set": {"Lid/SpriteRenderer.sortingOrder": 1}},
                       {"name": "Eye", "components": [{"type": "Camera", "orthographicSize": -2}]}]})",
       {"object 'Eye'", "must be greater than 0"},
       {}},
      {"unknown sorting layer",
       R"({"objects": [{"name": "Lamp", "components": [{"type": "SpriteRenderer", "sortingLayer": "Frnt"}]}]})",
       {},
       {"Scenes/Hostile.scene.json", "object 'Lamp'", "field 'SpriteRenderer.sortingLayer'",
        "unknown sorting layer \"Frnt\""}},
      {"unknown sorting layer set on a prefab",
       R"({"objects": [{"prefab": "Prefabs/Crate", "name": "Crate B",
                        "set": {"Lid/SpriteRenderer.sortingLayer": "Nowhere"}}]})",
       {},
       {"object 'Crate B'", "field 'Lid/SpriteRenderer.sortingLayer'", "unknown sorting layer \"Nowhere\""}},
      {"known sorting layer",
       R"({"objects": [{"name": "Lamp", "components": [{"type": "SpriteRenderer", "sortingLayer": "Default"}]}]})",
       {},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Made anew for each case, so a warning logged by one case is not counted in the next.
    engine::log::Capture log;
    // Several cases use Prefabs/Crate. Dropping the templates keeps a case from meeting one that
    // an earlier case left behind.
    engine::Prefabs::ClearTemplates();
    // Neither branch below writes to this on success, so it has to start out as Ok.
    engine::Status s = engine::Status::Ok();
    // The path is only a label for messages, which is why the expected errors name
    // Scenes/Hostile.scene.json.
    auto asset = engine::SceneAsset::Parse("Scenes/Hostile", c.scene);
    // Building needs a parsed document, so it runs only after a good parse. Whichever stage fails
    // supplies the status, and the active scene is not involved.
    if (!asset.ok())
      s = asset.status();
    else if (auto roots = engine::ObjectBuilder::BuildAll((*asset)->document(), (*asset)->fileName());
             !roots.ok())
      s = roots.status();
    if (c.error.empty()) {
      EXPECT_TRUE(s.ok()) << s.message();
    } else {
      ASSERT_FALSE(s.ok());
      for (const char* part : c.error) EXPECT_THAT(s.message(), HasSubstr(part));
    }
    const std::vector<std::string> warnings = log.Messages(engine::log::Level::Warn);
    // Applies to failing cases too: a refused scene must report through its status alone and log
    // no warning.
    if (c.warning.empty()) {
      EXPECT_THAT(warnings, ::testing::IsEmpty());
    } else {
      // Exactly one warning, so a problem reported twice fails as well. It must be an ASSERT
      // because warnings[0] is read next.
      ASSERT_EQ(warnings.size(), 1u);
      for (const char* part : c.warning) EXPECT_THAT(warnings[0], HasSubstr(part));
    }
  }
}

}  // namespace
