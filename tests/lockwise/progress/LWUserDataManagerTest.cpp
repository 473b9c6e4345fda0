/*
 * Drives an LWUserDataManager through first starts, wins, hints, flags, volumes and achievements,
 * and compares what it holds in memory with what reaches the disk. A save put in place with
 * PutSave has to be there before Start, which builds the manager and loads it. Later changes only
 * request a save, and the write happens in the scheduler pass that Pass() runs. Tests about saving
 * therefore note Writes() after Start, make their changes, run a pass and compare the counts.
 * Outlet calls, tip events and log lines land in fixture members that outlive a single manager.
 */
#include <gtest/gtest.h>

#include "engine/EngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/state/StateReset.h"
#include "framework/audio/TBAudioManager.h"
#include "framework/save/TBEncrypt.h"
#include "lockwise/progress/ProgressFixture.h"

namespace lockwise::testing {
namespace {

using Levels = std::map<std::string, UserLevelData>;

// Expected entry of a level that can be played but is not won, with both hint flags clear.
UserLevelData Open(const std::string& id) { return {id, UserLevelData::kOpen, false, false}; }
UserLevelData Done(const std::string& id) { return {id, UserLevelData::kFinished, false, false}; }

// The test sets no m_Type, so it relies on next-level mode being the default of LWConfig. s3 has
// Order 0 and is opened, although s1 comes first by id and in the table.
TEST_F(ProgressTest, FirstStartInNextLevelModeOpensTheLowestOrderLevelAndWritesAtOnce) {
  LWUserDataManager& m = Start();
  EXPECT_EQ(m.userData().Levels, (Levels{{"s3", Open("s3")}}));
  EXPECT_TRUE(m.IsFrist());
  EXPECT_EQ(Writes(), 1u);  // directly, not in a pass
  EXPECT_TRUE(folder.Has("UserData.tamber"));
  const UserData disk = OnDisk();
  EXPECT_TRUE(disk.IsFirst);
  EXPECT_FALSE(disk.IsGuide);
  EXPECT_EQ(disk.SoundVolume, 60);
  EXPECT_EQ(disk.Levels, (Levels{{"s3", Open("s3")}}));
  EXPECT_TRUE(m.LevelLockAnimates().empty());
  EXPECT_TRUE(volumes.empty());  // first start leaves the audio alone
  EXPECT_TRUE(log.empty());
}

// Three levels by Order are s3 (0), s1 (1) and s4 (2), which leaves out s2 (3). Levels is a map,
// so the comparison checks which levels are open, not the sequence in which they were opened.
TEST_F(ProgressTest, FirstStartInFixedNumModeOpensTheFirstLevelsByOrder) {
  config.m_Type = LWLevelAddType::FixedNum;
  config.m_OpenLevelNum = 3;
  EXPECT_EQ(Start().userData().Levels, (Levels{{"s3", Open("s3")}, {"s1", Open("s1")}, {"s4", Open("s4")}}));
}

// Asking for 9 levels from a table of 4 has to stop at 4.
TEST_F(ProgressTest, FirstStartOpensAtMostEveryLevel) {
  config.m_Type = LWLevelAddType::FixedNum;
  config.m_OpenLevelNum = 9;
  EXPECT_EQ(Start().userData().Levels.size(), 4u);
}

TEST_F(ProgressTest, SaveFileNameAndKeyMaterial) {
  {
    // The application id given to the folder is also the key of the file: the bytes decipher with
    // this id and not with another one. The block destroys this folder before the next one is
    // created.
    savetest::SaveTestFolder other("com.example.puzzle");
    Start("Slot2");
    EXPECT_EQ(manager->dataName(), "Slot2.tamber");
    ASSERT_TRUE(other.Has("Slot2.tamber"));
    const auto bytes = other.Bytes("Slot2.tamber");
    EXPECT_TRUE(Tamber::TBEncrypt::Decrypt(bytes, std::string_view("com.example.puzzle")));
    EXPECT_FALSE(Tamber::TBEncrypt::Decrypt(bytes, std::string_view("com.tamber.lockwise")));
  }
  // An empty name counts as no name and falls back to the default file.
  savetest::SaveTestFolder again;
  EXPECT_EQ(Start("").dataName(), "UserData.tamber");
}

TEST_F(ProgressTest, ASaveNameThatLeavesTheFolderIsRefusedAndLogged) {
  LWUserDataManager& m = Start("../escaped");
  EXPECT_EQ(m.userData().Levels.size(), 1u);  // the run goes on in memory
  EXPECT_FALSE(std::filesystem::exists(folder.dir().parent_path() / "escaped.tamber"));
  EXPECT_TRUE(folder.Files().empty());
  ASSERT_EQ(log.size(), 1u);
  // rfind with position 0 can match only at the start, so this is a prefix check that leaves the
  // rest of the message free to vary.
  EXPECT_EQ(log[0].rfind("Failed to save ../escaped.tamber: save store: refused save name", 0), 0u) << log[0];
  EXPECT_TRUE(log.Has(engine::log::Level::Error, log[0]));
}

TEST_F(ProgressTest, WinningAnOpenLevelOpensItsNextLevelAndSavesInTheNextPass) {
  LWUserDataManager& m = Start();
  // The first start has already written once, so only the difference from here counts.
  const uint64_t before = Writes();
  m.ChangeLevelDataType("s3");
  EXPECT_EQ(m.GetLevelData("s3")->Type, UserLevelData::kFinished);
  EXPECT_EQ(m.GetLevelData("s1"), Open("s1"));
  EXPECT_EQ(m.LevelLockAnimates(), (std::vector<std::string>{"s1"}));
  EXPECT_EQ(m.CurLevelWinAnimate(), "s3");
  EXPECT_EQ(analytics, (std::vector<std::string>{"解锁关卡 s3"}));
  // The win has changed memory and told the outlets, but its save is still waiting for the pass.
  EXPECT_EQ(Writes(), before);
  Pass();
  EXPECT_EQ(Writes(), before + 1);
  EXPECT_EQ(OnDisk().Levels, (Levels{{"s3", Done("s3")}, {"s1", Open("s1")}}));

  // The next win takes s1 off the opened list and opens s4.
  m.ChangeLevelDataType("s1");
  EXPECT_EQ(m.LevelLockAnimates(), (std::vector<std::string>{"s4"}));
  EXPECT_EQ(m.CurLevelWinAnimate(), "s1");
  m.ClearCurLevelWinAnimate();
  EXPECT_FALSE(m.CurLevelWinAnimate());
}

// Only an entry of type kOpen can be won. The pass matters here: a win never writes at once, so an
// unchanged count before the pass would prove nothing.
TEST_F(ProgressTest, WinningAFinishedOrLockedLevelChangesNothing) {
  PutSave(WithLevels({Done("s3"), Open("s1")}));
  LWUserDataManager& m = Start();
  const UserData before = m.userData();
  const uint64_t writes = Writes();
  m.ChangeLevelDataType("s3");  // finished already
  m.ChangeLevelDataType("s4");  // locked
  m.ChangeLevelDataType("zz");  // not a level at all
  Pass();
  EXPECT_EQ(m.userData(), before);
  EXPECT_EQ(Writes(), writes);
  EXPECT_TRUE(analytics.empty());
  EXPECT_TRUE(m.LevelLockAnimates().empty());
  EXPECT_FALSE(m.CurLevelWinAnimate());
}

// The NextID of s2 is empty. The win still finishes the level and reports it to the analytics
// outlet, but adds no entry.
TEST_F(ProgressTest, WinningTheLastLevelOpensNothing) {
  PutSave(WithLevels({Done("s3"), Done("s1"), Done("s4"), Open("s2")}));
  LWUserDataManager& m = Start();
  m.ChangeLevelDataType("s2");
  EXPECT_EQ(m.GetLevelData("s2")->Type, UserLevelData::kFinished);
  EXPECT_EQ(m.userData().Levels.size(), 4u);
  EXPECT_TRUE(m.LevelLockAnimates().empty());
  EXPECT_EQ(analytics, (std::vector<std::string>{"解锁关卡 s2"}));
}

// s1 is already finished with its tip flag set when s3, the level before it, is won. Opening s1
// again would throw away both its result and its flag.
TEST_F(ProgressTest, AnExistingEntryOfTheNextLevelIsLeftAsItIs) {
  UserLevelData hinted = Done("s1");
  hinted.IsTip = true;
  PutSave(WithLevels({Open("s3"), hinted}));
  LWUserDataManager& m = Start();
  m.ChangeLevelDataType("s3");
  EXPECT_EQ(m.GetLevelData("s1"), hinted);
  EXPECT_TRUE(m.LevelLockAnimates().empty());
}

TEST_F(ProgressTest, FixedNumWinOpensTheFirstLockedLevelByOrderUntilAllAreOpen) {
  config.m_Type = LWLevelAddType::FixedNum;
  config.m_OpenLevelNum = 2;
  LWUserDataManager& m = Start();  // s3, s1
  m.ChangeLevelDataType("s1");
  EXPECT_EQ(m.GetLevelData("s4"), Open("s4"));
  EXPECT_FALSE(m.GetLevelData("s2"));
  // Fixed-number mode ignores NextID: s3 names s1 as its next level, yet the win opens s2, the
  // only level still without an entry.
  m.ChangeLevelDataType("s3");
  EXPECT_EQ(m.GetLevelData("s2"), Open("s2"));
  // A win takes only the won level off the opened list. s1 and s3 were opened by the start and
  // never on it, so s4 stays when s2 joins. Winning s4 below then leaves s2 alone.
  EXPECT_EQ(m.LevelLockAnimates(), (std::vector<std::string>{"s4", "s2"}));
  // Every level has an entry now: a further win opens nothing.
  m.ChangeLevelDataType("s4");
  EXPECT_EQ(m.userData().Levels.size(), 4u);
  EXPECT_EQ(m.LevelLockAnimates(), (std::vector<std::string>{"s2"}));
}

// Comparing the number of entries with the table size would give 4 against 4 and open nothing. The
// search has to go by id: in Order, s3 and s1 have entries, so s4 is the first without one.
TEST_F(ProgressTest, FixedNumWinStillOpensALevelWhenTheSaveHoldsLevelsTheTableDoesNotKnow) {
  config.m_Type = LWLevelAddType::FixedNum;
  UserData d;
  d.IsFirst = false;
  d.Levels = {{"s3", Open("s3")}, {"s1", Open("s1")}, {"s8", Done("s8")}, {"s9", Done("s9")}};
  PutSave(d);  // four entries, as many as the table has levels, two of them from a newer game
  LWUserDataManager& m = Start();
  m.ChangeLevelDataType("s1");
  EXPECT_EQ(m.GetLevelData("s4"), Open("s4"));
  EXPECT_EQ(m.LevelLockAnimates(), (std::vector<std::string>{"s4"}));
}

// The second identical call changes no flag but still raises the event. Both calls fall in one
// frame and share one write. The answer flag raises the same event as the tip flag.
TEST_F(ProgressTest, HintFlagsRaiseTheTipEventAndSaveOnEveryCall) {
  LWUserDataManager& m = Start();
  const uint64_t writes = Writes();
  m.ChangeLevelDataTip("s3");
  m.ChangeLevelDataTip("s3");
  EXPECT_EQ(tipEvents, 2);
  EXPECT_TRUE(m.GetLevelData("s3")->IsTip);
  EXPECT_FALSE(m.GetLevelData("s3")->IsAnswer);
  Pass();
  EXPECT_EQ(Writes(), writes + 1);
  m.ChangeLevelDataAnswer("s3");
  EXPECT_EQ(tipEvents, 3);
  Pass();
  EXPECT_EQ(Writes(), writes + 2);
  EXPECT_EQ(OnDisk().Levels.at("s3"), (UserLevelData{"s3", UserLevelData::kOpen, true, true}));
}

// A locked level has no entry, and setting a hint flag must not create one, since an entry would
// make the level count as opened.
TEST_F(ProgressTest, HintFlagsOfALockedLevelDoNothing) {
  LWUserDataManager& m = Start();
  const uint64_t writes = Writes();
  m.ChangeLevelDataTip("s2");
  m.ChangeLevelDataAnswer("s2");
  Pass();
  EXPECT_EQ(tipEvents, 0);
  EXPECT_EQ(Writes(), writes);
  EXPECT_FALSE(m.GetLevelData("s2"));
}

TEST_F(ProgressTest, GetLevelDataHandsOutACopy) {
  LWUserDataManager& m = Start();
  std::optional<UserLevelData> copy = m.GetLevelData("s3");
  ASSERT_TRUE(copy);
  copy->Type = UserLevelData::kFinished;
  copy->IsTip = true;
  EXPECT_EQ(m.GetLevelData("s3"), Open("s3"));
}

// Both flags go one way: IsFrist from true to false, IsGuide from false to true. Writing the
// opposite value afterwards is ignored.
TEST_F(ProgressTest, FirstStartAndGuideFlagsChangeOnlyOnce) {
  LWUserDataManager& m = Start();
  const uint64_t writes = Writes();
  m.SetIsFrist(false);
  m.SetIsGuide(true);
  Pass();
  EXPECT_EQ(Writes(), writes + 1);
  m.SetIsFrist(true);
  m.SetIsGuide(false);
  Pass();
  EXPECT_FALSE(m.IsFrist());
  EXPECT_TRUE(m.IsGuide());
  EXPECT_EQ(Writes(), writes + 1);  // ignored writes request no save
  const UserData disk = OnDisk();
  EXPECT_FALSE(disk.IsFirst);
  EXPECT_TRUE(disk.IsGuide);
}

// IsSound is true when the sound is muted. Volume 0 sets it, any volume set above that here (1)
// clears it, and SetIsSound can set it directly.
TEST_F(ProgressTest, SoundVolumeSetsTheMuteFlagButNeitherSavesNorTouchesTheAudio) {
  LWUserDataManager& m = Start();
  const uint64_t writes = Writes();
  m.SetSoundVolume(0);
  EXPECT_TRUE(m.IsSound());
  m.SetSoundVolume(1);
  EXPECT_FALSE(m.IsSound());
  EXPECT_EQ(m.SoundVolume(), 1);
  m.SetIsSound(true);
  EXPECT_TRUE(m.IsSound());
  Pass();
  EXPECT_EQ(Writes(), writes);
  EXPECT_TRUE(volumes.empty());
}

// Each pair is music, then sound. The mute flag wins over the stored volume, so 60 arrives as 0
// and 0, while an unmuted 40 goes to both.
TEST_F(ProgressTest, LoadedSoundSettingsSetBothVolumes) {
  UserData muted = WithLevels({Open("s3")});
  muted.IsSound = true;
  muted.SoundVolume = 60;
  PutSave(muted);
  Start();
  EXPECT_EQ(volumes, (std::vector<std::pair<int, int>>{{0, 0}}));

  UserData loud = WithLevels({Open("s3")});
  loud.SoundVolume = 40;
  PutSave(loud);
  volumes.clear();
  Start();
  EXPECT_EQ(volumes, (std::vector<std::pair<int, int>>{{40, 40}}));
}

// Adds a real audio manager for tests that leave the volume outlet unrecorded. The pointer is
// borrowed from CreateSP and never deleted here; DestroySP takes the manager down before the
// engine state is reset.
class ProgressAudioTest : public ProgressTest {
 protected:
  void SetUp() override {
    ProgressTest::SetUp();
    engine::RegisterEngineTypes();
    engine::StateReset::ResetAll();
    audio = Tamber::TBAudioManager::CreateSP(engine::GameObject::Create("AudioRoot"));
  }
  void TearDown() override {
    Tamber::TBAudioManager::DestroySP();
    engine::StateReset::ResetAll();
    ProgressTest::TearDown();
  }
  Tamber::TBAudioManager* audio = nullptr;
};

TEST_F(ProgressAudioTest, LoadedSoundSettingsReachTheAudioManager) {
  // The data of a first start holds volume 60, so the 100 read below shows that it was not passed
  // on.
  Start(std::nullopt, false);  // first start: volumes untouched
  EXPECT_EQ(audio->MusicVolume(), 100);
  EXPECT_EQ(audio->SoundVolume(), 100);
  UserData muted = WithLevels({Open("s3")});
  muted.IsSound = true;
  PutSave(muted);
  Start(std::nullopt, false);
  EXPECT_EQ(audio->MusicVolume(), 0);
  EXPECT_EQ(audio->SoundVolume(), 0);
  UserData quiet = WithLevels({Open("s3")});
  quiet.SoundVolume = 30;
  PutSave(quiet);
  Start(std::nullopt, false);
  EXPECT_EQ(audio->MusicVolume(), 30);
  EXPECT_EQ(audio->SoundVolume(), 30);
}

TEST_F(ProgressTest, AchievementsAreKeptInTheOrderEarned) {
  LWUserDataManager& m = Start();
  EXPECT_FALSE(m.IsAchievement(7));
  m.SetAchievement(7);
  m.SetAchievement(3);
  EXPECT_TRUE(m.IsAchievement(7));
  EXPECT_TRUE(m.IsAchievement(3));
  EXPECT_FALSE(m.IsAchievement(4));
  Pass();
  EXPECT_EQ(OnDisk().Achievements, (std::vector<int>{7, 3}));
}

// These are 25 changes across all the setters that save. The two extra passes show that a finished
// save clears its request and is not repeated each frame.
TEST_F(ProgressTest, AnyNumberOfChangesInOneFrameCostOneWrite) {
  LWUserDataManager& m = Start();
  const uint64_t writes = Writes();
  m.ChangeLevelDataTip("s3");
  m.ChangeLevelDataAnswer("s3");
  for (int id = 1; id <= 20; ++id) m.SetAchievement(id);
  m.SetIsGuide(true);
  m.ChangeLevelDataType("s3");
  m.SetIsFrist(false);
  EXPECT_EQ(Writes(), writes);
  Pass();
  EXPECT_EQ(Writes(), writes + 1);
  Pass();
  Pass();
  EXPECT_EQ(Writes(), writes + 1);
  // The one write holds every change.
  EXPECT_EQ(OnDisk(), m.userData());
}

// Compares the deciphered text itself, so a renamed key, a changed order or added whitespace fails
// here even if the loader would accept it. Type 1 is the stored form of kOpen.
TEST_F(ProgressTest, WritesTheSaveJsonInTheKeyOrderOfTheFormat) {
  LWUserDataManager& m = Start();
  m.ChangeLevelDataTip("s3");
  m.SetAchievement(2);
  Pass();
  EXPECT_EQ(*store().ReadData("UserData.tamber"),
            R"({"IsFirst":true,"IsGuide":false,"SoundVolume":60,"IsSound":false,)"
            R"("Levels":{"s3":{"ID":"s3","Type":1,"IsTip":true,"IsAnswer":false}},"Achievements":[2]})");
}

TEST_F(ProgressTest, LoadsASaveWrittenByAnotherXxteaLibrary) {
  const std::string path = std::string(LOCKWISE_TEST_DATA_DIR) + "/saves/ThirdParty.tamber";
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in);
  // The bytes go in unchanged under the default name, before Start, so that the manager finds them
  // as its own save.
  folder.Put("UserData.tamber", {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
  LWUserDataManager& m = Start();
  EXPECT_FALSE(m.IsFrist());
  EXPECT_TRUE(m.IsGuide());
  EXPECT_EQ(m.SoundVolume(), 40);
  EXPECT_EQ(m.GetLevelData("s1"), (UserLevelData{"s1", UserLevelData::kFinished, true, false}));
  EXPECT_EQ(m.GetLevelData("s2"), Open("s2"));
  EXPECT_EQ(m.userData().Achievements, (std::vector<int>{2, 1}));
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace lockwise::testing
