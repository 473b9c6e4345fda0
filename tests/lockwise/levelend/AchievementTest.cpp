// Achievements earned from a level's state machine (LWAchievement) through
// the achievement manager into the progress; what a card present at the
// time gets; ids the table lacks, refused at load or recorded without a card.

#include "engine/content/SceneManager.h"
#include "lockwise/fsm/LWEvent.h"
#include "lockwise/level/LevelSceneFixture.h"
#include "lockwise/levelend/AchievementMgr.h"
#include "lockwise/records/AchievementVo.h"
#include "lockwise/records/AchievementVoCfgMgr.h"

namespace lwtest {
namespace {

using lockwise::AchievementMgr;
using lockwise::LWEvent;

class AchievementTest : public LevelSceneFixture {
 protected:
  void SetUp() override {
    LevelSceneFixture::SetUp();
    // Only 7 and 8 are in the table. The tests below use 42 and 99 as ids it lacks.
    ASSERT_TRUE(lockwise::AchievementVoCfgMgr::SP()->Init(
        R"([{"ID": 7, "Path": "Sprites/Items/item_coin", "Level": "t1"},
            {"ID": 8, "Path": "Sprites/Items/item_key_bow", "Level": "t1"}])"));
    AchievementMgr::SP()->Init();
    // A card that is present: it takes the record whenever "PDAchievement" comes.
    Tamber::TBEventManager::SP()->AddEvent(
        LWEvent::PDAchievement,
        [this](const std::string&, const Tamber::TBEventArgs&) {
          // Asking for the record also takes it: a second call returns null. So it is fetched once
          // and kept in a local, and 0 in cardShows stands for a card that came away with nothing.
          const lockwise::AchievementVo* vo = AchievementMgr::SP()->GetAchievementVo();
          cardShows.push_back(vo ? vo->ID : 0);
        },
        &cardShows);
    Record({LWEvent::Achievement, LWEvent::PDAchievement});
  }
  void TearDown() override {
    // The handler captures this fixture, while the event manager outlives it. Left in place, a
    // later "PDAchievement" would call into a destroyed object. &cardShows is the owner key it was
    // added under.
    Tamber::TBEventManager::SP()->RemoveAllEvent(&cardShows);
    LevelSceneFixture::TearDown();
  }
  // A level scene whose machine awards `id` ({"var": ...} allowed) on "AWARD".
  engine::Status EnterAwarding(const std::string& scene, const std::string& id) {
    // `id` is pasted in as raw JSON, so "7" becomes a literal and {"var": "ach"} reads the
    // variable, which holds 99. FINISHED leads back to Play, so each further "AWARD" runs the
    // action again.
    WriteLevel(
        scene, "LevelScene", "",
        R"(, {"type": "Fsm", "events": ["AWARD"], "variables": [{"name": "ach", "type": "int", "value": 99}],
                   "states": [{"name": "Play", "transitions": {"AWARD": "Award"}},
                              {"name": "Award", "actions": [{"type": "LWAchievement", "AchievementID": )" +
            id + R"(}], "transitions": {"FINISHED": "Play"}}]})");
    // Loads at once instead of through the director, so that the caller gets the load's status and
    // can check a refusal.
    return engine::SceneManager::LoadSceneNow(scene);
  }
  void Award() {
    FsmOn("Level")->SendEvent("AWARD");
    Frames(1);
  }
  const std::vector<int>& Earned() const {
    return lockwise::LWUserDataManager::SP()->userData().Achievements;
  }
  bool SaveRequested() const {
    return Tamber::TBExecuteMgr::SP()->IsRaised(lockwise::LWExecuteTag::SaveUserData);
  }

  std::vector<int> cardShows;
};

TEST_F(AchievementTest, ANewAchievementIsRecordedSavedAndShownByThePresentCardOnce) {
  ASSERT_TRUE(EnterAwarding("LevelOne", "7").ok());
  Frames(1);
  // Drops what the scene's start raised, so that the count and the indexes below cover the award
  // alone.
  raised.clear();
  // Sent directly and not through Award(), whose frame would carry out the save and lower the tag
  // before SaveRequested() looks at it.
  FsmOn("Level")->SendEvent("AWARD");
  EXPECT_EQ(Earned(), (std::vector<int>{7}));
  EXPECT_TRUE(SaveRequested());
  ASSERT_EQ(raised.size(), 2u);
  EXPECT_EQ(raised[0].tag, LWEvent::Achievement);
  EXPECT_EQ(raised[0].Int(0), 7);
  EXPECT_EQ(raised[1].tag, LWEvent::PDAchievement);
  EXPECT_EQ(raised[1].Int(0), 7);
  EXPECT_EQ(cardShows, (std::vector<int>{7}));
  EXPECT_EQ(AchievementMgr::SP()->GetAchievementVo(), nullptr) << "handed out once";
}

TEST_F(AchievementTest, AnAchievementEarnedBeforeChangesNothingAndTheCardShowsNothing) {
  ASSERT_TRUE(EnterAwarding("LevelOne", "7").ok());
  Award();
  // The frame inside Award() has already done the first save, so the second award starts with no
  // request pending.
  ASSERT_FALSE(SaveRequested());
  Award();
  EXPECT_EQ(Earned(), (std::vector<int>{7}));
  EXPECT_FALSE(SaveRequested());
  // The second award still raises "PDAchievement", so the card asks again, but no record is
  // waiting and it notes 0.
  EXPECT_EQ(cardShows, (std::vector<int>{7, 0}));
}

TEST_F(AchievementTest, TheRecordWaitsForACardAndAResetDropsIt) {
  Tamber::TBEventManager::SP()->RemoveAllEvent(&cardShows);  // no card present
  ASSERT_TRUE(EnterAwarding("LevelOne", "8").ok());
  Award();
  const lockwise::AchievementVo* vo = AchievementMgr::SP()->GetAchievementVo();
  ASSERT_NE(vo, nullptr);
  EXPECT_EQ(vo, lockwise::AchievementVoCfgMgr::SP()->GetConfig(8)) << "the shared record";
  EXPECT_EQ(AchievementMgr::SP()->GetAchievementVo(), nullptr);

  // Raises the event by hand, without the state machine. Record 7 now waits for a card, and the
  // reset drops only that record: the id stays among the earned ones.
  Tamber::TBEventManager::SP()->ExecuteEvent(LWEvent::Achievement, {std::any(7)});
  AchievementMgr::SP()->ResetAchievementVo();
  EXPECT_EQ(AchievementMgr::SP()->GetAchievementVo(), nullptr);
  EXPECT_EQ(Earned(), (std::vector<int>{8, 7}));
}

TEST_F(AchievementTest, AnIdFromAVariableThatTheTableLacksIsRecordedWithoutACard) {
  ASSERT_TRUE(EnterAwarding("LevelOne", R"({"var": "ach"})").ok());
  Award();
  // The id is recorded although the table has no record for it; the card is told as usual and
  // finds null, hence the 0.
  EXPECT_EQ(Earned(), (std::vector<int>{99}));
  EXPECT_EQ(cardShows, (std::vector<int>{0}));
}

TEST_F(AchievementTest, ASceneNamingAnAchievementTheTableLacksIsRefusedAtLoad) {
  // A literal id is checked against the table while the scene loads. One read from a variable, as
  // in the test above, passes the load and is recorded when the action runs.
  const engine::Status loaded = EnterAwarding("Unknown", "42");
  ASSERT_FALSE(loaded.ok());
  EXPECT_THAT(
      loaded.message(),
      ::testing::HasSubstr("Scenes/Unknown.scene.json: object 'Level': field "
                           "'Fsm.states[Award].actions[0:LWAchievement]': achievement 42 is not in the "
                           "achievement table"));
  // A refused scene does not become the active one.
  EXPECT_NE(engine::World::Get().activeScene()->name(), "Unknown");
}

}  // namespace
}  // namespace lwtest
