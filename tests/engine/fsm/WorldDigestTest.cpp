// The world digest: the same world gives the same digest, and each kind of
// state it covers changes it.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "FsmTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/fsm/FsmGlobals.h"
#include "engine/fsm/WorldDigest.h"

namespace {

// A small world of one two-state machine and a child object is loaded and run for a frame before
// each test, so the digest is taken from a started machine. Tests compare digests before and after
// idle frames or after a single change, and print the world description on a mismatch.
class WorldDigestTest : public fsmtest::FsmTest {
 protected:
  void SetUp() override {
    FsmTest::SetUp();
    ASSERT_TRUE(Load(R"({ "objects": [ { "name": "Box", "components": [ { "type": "Fsm", "name": "Lock",
      "variables": [ { "name": "digit", "type": "int", "value": 0 } ],
      "states": [ { "name": "Shut" }, { "name": "Open" } ] } ],
      "children": [ { "name": "Lid" } ] } ] })")
                    .ok());
    Frames(1);  // the machine starts
  }
  engine::Fsm* Lock() { return FsmOn("Box", "Lock"); }
};

struct Change {
  // Becomes the suffix of the test name, so it must be unique and use only letters, digits and
  // underscores.
  const char* what;
  std::function<void(engine::Fsm& lock)> apply;
};

TEST_F(WorldDigestTest, TheSameWorldGivesTheSameDigest) {
  const std::string before = engine::WorldDigest();
  ASSERT_EQ(before.size(), 16u);
  Frames(3);
  // Three frames in which nothing happens must not alter the digest, so it cannot depend on
  // elapsed frames.
  EXPECT_EQ(engine::WorldDigest(), before);
  EXPECT_NE(engine::DescribeWorld().find("Box/Lid on"), std::string::npos) << engine::DescribeWorld();
}

class WorldDigestChangeTest : public WorldDigestTest, public ::testing::WithParamInterface<Change> {};

TEST_P(WorldDigestChangeTest, ChangesTheDigest) {
  const std::string before = engine::WorldDigest();
  GetParam().apply(*Lock());
  // Each change must differ from the loaded state to prove anything: for example, digit goes from
  // 0 to 4.
  EXPECT_NE(engine::WorldDigest(), before) << engine::DescribeWorld();
}

INSTANTIATE_TEST_SUITE_P(
    CoveredState, WorldDigestChangeTest,
    ::testing::Values(
        Change{"state", [](engine::Fsm& lock) { lock.SwitchState("Open"); }},
        Change{"variable", [](engine::Fsm& lock) { lock.FindVariable("digit")->SetInt(4); }},
        Change{"child_inactive", [](engine::Fsm& lock) { lock.gameObject()->GetChild(0)->SetActive(false); }},
        Change{"object_inactive", [](engine::Fsm& lock) { lock.gameObject()->SetActive(false); }},
        Change{"global",
               [](engine::Fsm&) { engine::FsmGlobals::Get().Find("LWGlobalCurStage")->SetInt(99); }}),
    [](const ::testing::TestParamInfo<Change>& info) { return std::string(info.param.what); });

}  // namespace
