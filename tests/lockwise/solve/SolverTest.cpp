// The solver on the test level s1 (tests/data/level) and on the fixtures of
// tests/data/solver, each laid over the shipped content and started the way
// `lockwise play --scene` starts a level scene.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "framework/save/SaveTestFolder.h"
#include "lockwise/solve/LevelRun.h"
#include "lockwise/solve/Solver.h"
#include "lockwise/solve/Walkthrough.h"
#include "services/startup/LWServiceSettings.h"
#include "support/EngineTest.h"
#include "support/GameRun.h"
#include "support/HeadlessEngine.h"
#include "support/ResourceOverlay.h"

namespace {

using lockwise::solve::ActionPath;
using lockwise::solve::LevelAction;
using lockwise::solve::LevelRun;
using lockwise::solve::SolveOptions;
using lockwise::solve::SolveResult;
using lockwise::solve::Walkthrough;
using Kind = LevelAction::Kind;

// Starts small level scenes in an engine and checks what the solver, the level snapshots and the
// walkthrough check make of them. Start comes first in a test: it lays the content, starts the
// scene and builds the LevelRun that everything else acts on. Tests that drive the run by hand let
// it settle before they take a snapshot. Paths of actions are compared as text, through Steps.
LevelAction Tap(const std::string& object) { return {Kind::Tap, object, 0}; }
// For actions that need no object, such as Confirm or NextStage; the target stays empty.
LevelAction Do(Kind kind) { return {kind, {}, 0}; }

// Text makes a failed comparison readable: Tap("KeyBow") turns into "tap KeyBow".
std::vector<std::string> Steps(const ActionPath& path) {
  std::vector<std::string> out;
  for (const LevelAction& a : path) out.push_back(a.Describe());
  return out;
}

class SolverTest : public testsupport::EngineTest {
 protected:
  // Takes things down in the reverse of the order Start made them. The run was built on the engine
  // and goes first, then the game stops, and only then is the content folder taken away.
  void TearDown() override {
    run.reset();
    testsupport::StopGame(eng);
    overlay.reset();
    EngineTest::TearDown();
  }

  // The content folder laid over the shipped one, the scene started.
  void Start(const std::string& content, const std::string& scene) {
    // Comes before the game is prepared and the scene started, so that both find the fixture's
    // files.
    overlay.emplace(LOCKWISE_RESOURCE_DIR, std::string(LOCKWISE_TEST_DATA_DIR) + "/" + content);
    ASSERT_TRUE(testsupport::PrepareGame());
    lockwise::LWServiceSettings::WithoutDesktopAdverts();
    eng = testsupport::MakeGameEngine(640, 1136);
    const engine::Status started = eng->Start(scene);
    ASSERT_TRUE(started.ok()) << started.message();
    run = std::make_unique<LevelRun>(*eng);
  }

  // Asks for the whole search instead of stopping at the first win; lists of soft locks and losses
  // say something only then.
  SolveResult Prove() {
    SolveOptions options;
    options.prove = true;
    return lockwise::solve::Solve(*run, options);
  }

  // Members are destroyed from the last to the first, so the run would go before the engine and
  // the engine before the overlay even without TearDown.
  savetest::SaveTestFolder folder;
  std::optional<testsupport::ResourceOverlay> overlay;
  std::unique_ptr<engine::Engine> eng;
  std::unique_ptr<LevelRun> run;
};

TEST_F(SolverTest, TheTestLevelIsProvedWinnableWithoutSoftLocks) {
  Start("level", "Level1");
  const SolveResult r = Prove();
  // Checked first and fatally, since the rest of a result means little when the search reports an
  // error.
  ASSERT_TRUE(r.error.empty()) << r.error;
  EXPECT_TRUE(r.complete);
  ASSERT_TRUE(r.won);
  // Bow, next stage, blade (the key is made and announced), back, the key in the drawer.
  EXPECT_EQ(Steps(r.solution),
            (std::vector<std::string>{"tap KeyBow", "confirm the item", "next stage", "tap KeyBlade",
                                      "confirm the item", "confirm the item", "previous stage",
                                      "drag item 101 onto Drawer"}));
  EXPECT_TRUE(r.softLocks.empty());
  EXPECT_EQ(r.deadStates, 0u);
  // The alarm loses, from every state that shows it.
  ASSERT_EQ(r.losses.size(), 1u);
  EXPECT_EQ(Steps(r.losses[0].path), std::vector<std::string>{"tap Alarm"});
  // The one entry accounts for all lost states, so no other way to lose went unlisted.
  EXPECT_EQ(r.losses[0].count, r.lostStates);
  // Two coins in the box; the level is won without them too.
  ASSERT_TRUE(r.earnable.contains(1));
  // Only the last step is fixed; the way to the coins may differ.
  EXPECT_EQ(Steps(r.earnable.at(1)).back(), "drag item 502 onto VendingSlot");
  // The same id is in both lists: it can be earned, and the level can also be won without it.
  EXPECT_EQ(r.missable, std::vector<int>{1});
}

TEST_F(SolverTest, TheDeliberateSoftLockIsFoundWithTheActionsThatLeadThere) {
  Start("solver/softlock", "Level2");
  const SolveResult r = Prove();
  ASSERT_TRUE(r.error.empty()) << r.error;
  EXPECT_TRUE(r.won);
  ASSERT_EQ(r.softLocks.size(), 1u);
  // The lever takes the key only once it is in the bag.
  EXPECT_EQ(Steps(r.softLocks[0].path),
            (std::vector<std::string>{"tap Key", "confirm the item", "tap Lever"}));
  // Once the lever has taken the key out of the bag there is nothing left to drag onto the Drawer,
  // and that one state is the dead end.
  EXPECT_EQ(r.deadStates, 1u);
}

TEST_F(SolverTest, StatesWithObjectsDestroyedSinceAreReachedAgainFromTheStart) {
  Start("solver/destroy", "Level2");
  const SolveResult r = Prove();
  ASSERT_TRUE(r.error.empty()) << r.error;
  EXPECT_TRUE(r.won);
  // Shows that the search really did replay from the start here, so the fixture still exercises
  // that path.
  EXPECT_GT(r.replays, 0u);
  // The lever destroys the key where it lies; once in the bag it is safe.
  ASSERT_EQ(r.softLocks.size(), 1u);
  // One step is enough here because the key still lies in the scene; the fixture above needs the
  // key taken and confirmed first.
  EXPECT_EQ(Steps(r.softLocks[0].path), std::vector<std::string>{"tap Lever"});
}

TEST_F(SolverTest, WithoutProveTheSearchStopsAtTheFirstWin) {
  Start("solver/softlock", "Level2");
  const SolveResult r = lockwise::solve::Solve(*run, SolveOptions{});
  EXPECT_TRUE(r.won);
  // A win was found but not every state was visited, so the result must not pass for a proof.
  EXPECT_FALSE(r.complete);
  EXPECT_EQ(Steps(r.solution),
            (std::vector<std::string>{"tap Key", "confirm the item", "drag item 101 onto Drawer"}));
}

TEST_F(SolverTest, ALevelWithoutAWinActionCannotBeSearched) {
  Start("solver/nowin", "Level2");
  EXPECT_FALSE(lockwise::solve::HasWinAction());
}

TEST_F(SolverTest, ALevelThatNeverSettlesIsReportedNotSearched) {
  Start("solver/restless", "Level2");
  const SolveResult r = lockwise::solve::Solve(*run, SolveOptions{});
  EXPECT_FALSE(r.won);
  // rfind with position 0 is a test for the beginning of the text; what follows it in the message
  // is left open.
  EXPECT_EQ(r.error.rfind("at the start: the level does not settle", 0), 0u) << r.error;
}

TEST_F(SolverTest, RestoringASnapshotPutsTheLevelBackAndItPlaysOnFromThere) {
  Start("level", "Level1");
  ASSERT_TRUE(run->Settle().ok());
  const LevelRun::Snapshot start = run->Take();
  // Leaves the level on the second stage with the blade tapped and not yet confirmed, well away
  // from the snapshot.
  for (const LevelAction& a : {Tap("KeyBow"), Do(Kind::Confirm), Do(Kind::NextStage), Tap("KeyBlade")})
    ASSERT_TRUE(run->Perform(a).ok()) << a.Describe();
  // Without this the comparison after Restore could pass even if the key never changed.
  EXPECT_NE(run->Key(), start.key);
  ASSERT_TRUE(run->Restore(start));
  EXPECT_EQ(run->Key(), start.key);
  // The start again: the bow can be taken, the stage buttons work.
  const std::vector<LevelAction> again = run->Actions();
  // An equal key alone would not prove that the level can be played, so the offered actions are
  // checked and one is performed.
  EXPECT_NE(std::find(again.begin(), again.end(), Tap("KeyBow")), again.end());
  ASSERT_TRUE(run->Perform(Do(Kind::NextStage)).ok());
  EXPECT_NE(run->Key().find("stage 2"), std::string::npos);
}

TEST_F(SolverTest, ALostLevelIsPutBackToPlaying) {
  Start("level", "Level1");
  ASSERT_TRUE(run->Settle().ok());
  const LevelRun::Snapshot start = run->Take();
  ASSERT_TRUE(run->Perform(Tap("Alarm")).ok());
  EXPECT_EQ(run->outcome(), lockwise::solve::Outcome::Lost);
  ASSERT_TRUE(run->Restore(start));
  EXPECT_EQ(run->outcome(), lockwise::solve::Outcome::Playing);
  // Playing on after the loss shows that more than the outcome was put back: the tap has its usual
  // effect on the key.
  ASSERT_TRUE(run->Perform(Tap("KeyBow")).ok());
  EXPECT_NE(run->Key().find("queue 103 shown"), std::string::npos);
}

// The test level's walkthrough, changed by `edit`, checked against its three
// answer pages.
struct WalkthroughCase {
  // Becomes part of the test's name, so letters and digits only, and no name twice.
  const char* name;
  // A plain function pointer, so the lambdas in the list cannot capture anything.
  void (*edit)(Walkthrough&);
  const char* finding;  // "": it checks
};

class WalkthroughCheck : public SolverTest, public ::testing::WithParamInterface<WalkthroughCase> {};

TEST_P(WalkthroughCheck, PlaysTheStepsAndChecksThePages) {
  std::ifstream in(std::string(LOCKWISE_TEST_DATA_DIR) + "/level/Levels/s1.walkthrough.json");
  std::stringstream text;
  text << in.rdbuf();
  engine::Result<Walkthrough> w = lockwise::solve::ParseWalkthrough(text.str(), "s1.walkthrough.json");
  ASSERT_TRUE(w.ok()) << w.message();
  // Changes only the parsed copy in memory; each case reads the file again.
  GetParam().edit(w.value());
  Start("level", "Level1");
  // The 3 is the number of answer pages to check against, and the last argument is the name each
  // finding begins with.
  const std::vector<std::string> findings = lockwise::solve::CheckWalkthrough(*run, w.value(), 3, "s1.json");
  if (*GetParam().finding == 0) {
    EXPECT_TRUE(findings.empty()) << findings.front();
  } else {
    // The list may be empty when this fails, hence the guard before back().
    ASSERT_EQ(findings.size(), 1u) << (findings.empty() ? "" : findings.back());
    EXPECT_EQ(findings[0], GetParam().finding);
  }
}

// Findings count steps from 1 while the vector counts from 0, so steps[3] is reported as step 4.
// The walkthrough has eight steps: setting steps[6] and steps[7] to page 2 leaves page 3 without a
// step, and page 1 on steps[5] comes after a step on page 2.
INSTANTIATE_TEST_SUITE_P(
    TestLevel, WalkthroughCheck,
    ::testing::Values(
        WalkthroughCase{"AsShipped", [](Walkthrough&) {}, ""},
        WalkthroughCase{"AStepNotPossible", [](Walkthrough& w) { w.steps[3].action.target = "Coin1"; },
                        "s1.json: step 4 (tap Coin1): not possible here; possible: tap KeyBlade, tap Coin2, "
                        "previous stage"},
        WalkthroughCase{"EndingBeforeTheWin", [](Walkthrough& w) { w.steps.pop_back(); },
                        "s1.json: the walkthrough ends before the level is won"},
        WalkthroughCase{"APageLeftOut", [](Walkthrough& w) { w.steps[6].page = w.steps[7].page = 2; },
                        "s1.json: answer page 3 shows no step"},
        WalkthroughCase{"PagesOutOfOrder", [](Walkthrough& w) { w.steps[5].page = 1; },
                        "s1.json: step 6 (confirm the item): page 1 comes after page 2"},
        WalkthroughCase{"APageTheAnswerLacks", [](Walkthrough& w) { w.steps[7].page = 4; },
                        "s1.json: step 8 (drag item 101 onto Drawer): page 4, but the answer has 3 pages"},
        WalkthroughCase{"AStepAfterTheWin",
                        [](Walkthrough& w) {
                          // Becomes step 9 and stays on page 3, so its page is in order and the
                          // one finding is about the win.
                          w.steps.push_back({{LevelAction::Kind::NextStage, {}, 0}, 3});
                        },
                        "s1.json: step 9 (next stage): the level is already won before this step"}),
    [](const ::testing::TestParamInfo<WalkthroughCase>& info) { return std::string(info.param.name); });

}  // namespace
