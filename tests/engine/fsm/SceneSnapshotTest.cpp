// Snapshots of a scene's machines and objects: restoring runs no enter or
// exit hooks (the one-off effects of a state stay done once), only Disarm of
// the state left and Rearm of the state restored.

#include "FsmTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/fsm/SceneSnapshot.h"

namespace {

using ::testing::ElementsAre;

class SceneSnapshotTest : public fsmtest::FsmTest {
 protected:
  engine::GameObject* Box() { return engine::World::Get().activeScene()->GetRootGameObjects().front(); }
  int Count() { return FsmOn("Box")->FindVariable("n")->GetInt(); }
  engine::SceneSnapshot Take() { return engine::SceneSnapshot::Take(*engine::World::Get().activeScene()); }
};

// A counts its entries in n; GO goes on to B, BACK returns.
constexpr const char* kMachine = R"({ "type": "Fsm", "name": "M", "events": ["GO", "BACK"],
  "variables": [ { "name": "n", "type": "int" } ],
  "states": [
    { "name": "A", "actions": [ { "type": "IntAdd", "intVariable": { "var": "n" }, "add": 1 },
                                { "type": "TestProbe", "label": "a" } ],
      "transitions": { "GO": "B" } },
    { "name": "B", "actions": [ { "type": "TestProbe", "label": "b", "finishOnEnter": true } ],
      "transitions": { "BACK": "A" } } ] })";

TEST_F(SceneSnapshotTest, RestoringTheStateLeftRunsNoEnterHooksAndTheMachineGoesOn) {
  ASSERT_TRUE(LoadMachine(kMachine).ok());
  Frames(1);
  const engine::SceneSnapshot atA = Take();
  FsmOn("Box")->SendEvent("GO");
  ASSERT_EQ(FsmOn("Box")->activeStateName(), "B");
  journal().clear();

  ASSERT_TRUE(atA.Restore());
  EXPECT_EQ(FsmOn("Box")->activeStateName(), "A");
  EXPECT_EQ(Count(), 1);  // A's IntAdd did not run again
  EXPECT_THAT(journal(), ElementsAre("b:disarm", "a:rearm"));

  journal().clear();
  FsmOn("Box")->SendEvent("GO");
  FsmOn("Box")->SendEvent("BACK");
  EXPECT_EQ(Count(), 2);
  EXPECT_THAT(journal(), ElementsAre("a:event:GO", "a:exit", "b:enter", "b:exit", "a:enter"));
}

TEST_F(SceneSnapshotTest, AnObjectSwitchedOffIsBackInItsStateWithoutARestart) {
  ASSERT_TRUE(LoadMachine(kMachine).ok());
  Frames(1);
  FsmOn("Box")->SendEvent("GO");
  const engine::SceneSnapshot atB = Take();
  Box()->SetActive(false);  // stops the machine: B exits
  journal().clear();

  ASSERT_TRUE(atB.Restore());
  EXPECT_TRUE(Box()->activeSelf());
  EXPECT_EQ(FsmOn("Box")->activeStateName(), "B");
  EXPECT_EQ(Count(), 1);
  EXPECT_THAT(journal(), ElementsAre("b:rearm"));
  FsmOn("Box")->SendEvent("BACK");
  EXPECT_EQ(FsmOn("Box")->activeStateName(), "A");
}

TEST_F(SceneSnapshotTest, AnObjectDestroyedSinceCannotBeRestored) {
  ASSERT_TRUE(LoadMachine(kMachine).ok());
  Frames(1);
  const engine::SceneSnapshot taken = Take();
  engine::World::Get().Destroy(Box());
  Frames(1);
  EXPECT_FALSE(taken.Restore());
}

}  // namespace
