// The content check on small content folders: a clean base and, laid over
// it, one folder per kind of finding; each gives exactly its lines.

#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/content/DataAssets.h"
#include "lockwise/lint/Lint.h"
#include "screens/GameTypes.h"
#include "support/EngineTest.h"
#include "support/ResourceOverlay.h"

namespace lockwise::lint {
namespace {

namespace fs = std::filesystem;

// Checks LintResources against small content folders, each built to provoke its own kind of
// finding. A Case names a folder, the exact lines its report must hold and whether the report
// counts as having errors. The fixture registers the game types and asset loaders, then the one
// test body lays the folder over the base, runs the check and compares. Findings that come from
// the base alone are kept in kBaseLines, and WithBase adds them to a row's own lines.
const fs::path kLintData = fs::path(LOCKWISE_TEST_DATA_DIR) / "lint";

// What the base folder itself reports: it has no level selection and one item
// only goes into a recipe.
const std::vector<std::string> kBaseLines = {
    "Configs/BagItemCfg.json: object '3': field 'ID': warning: no LWPickUpItem of any scene gives "
    "this item, nor a recipe of items that can be obtained",
    "Scenes/StageScene.scene.json: warning: missing: the game loads scene \"StageScene\" by name",
};

// One row of the table at the end. The rows fill it by position, so the order folder, errors,
// lines must stay as it is or every row has to change with it.
struct Case {
  const char* folder;  // under tests/data/lint, laid over base
  // Expected value of HasErrors for the whole report. It is false where every expected line
  // carries "warning:", as in "scenes", and true as soon as one line does not: "channels" has two
  // warnings and one line without the word, so it is true.
  bool errors;
  // The complete report, not a selection: a finding that is missing here fails the test just as an
  // expected line that never comes does. The texts are compared whole, down to the blanks.
  std::vector<std::string> lines;
};

// googletest finds this function through the namespace of Case and uses it wherever it prints a
// parameter. Without it a failing row would show up as a dump of the object's bytes instead of the
// folder's name.
void PrintTo(const Case& c, std::ostream* os) { *os << c.folder; }

// Takes the row's lines by value, so it appends to its own copy and kBaseLines stays unchanged for
// the next row. The single line of "drops" becomes three expected lines, the five of "items"
// become seven. The "tables" row does not use it because it already writes out both base lines;
// wrapping it as well would ask for each of them twice and fail.
std::vector<std::string> WithBase(std::vector<std::string> lines) {
  lines.insert(lines.end(), kBaseLines.begin(), kBaseLines.end());
  return lines;
}

// Joins the engine fixture with googletest's parameter interface, which is what gives the test
// body GetParam. Each row gets a fresh fixture object, so SetUp runs again for each folder.
class LintTest : public testsupport::EngineTest, public ::testing::WithParamInterface<Case> {
 protected:
  // Hides the base version, so it has to call that one itself, and does so before anything is
  // registered. All of this is finished before the test body creates its overlay and runs the
  // check.
  void SetUp() override {
    EngineTest::SetUp();
    // The expected lines name components and their fields, such as LWPickUpItem and its ItemID, so
    // the types have to be known before any prefab or scene is read.
    RegisterGameTypes();
    engine::RegisterDataAssetLoaders();
  }
};

// The same body serves every row. To cover a new kind of finding, add a folder under the lint test
// data and a row in the list below; nothing changes here.
TEST_P(LintTest, ReportsEachFindingOnItsOwnLine) {
  const Case& c = GetParam();
  // The base comes first and the row's folder is laid over it. For the "base" row both arguments
  // are the same folder, which shows what the base reports with nothing added. The overlay is a
  // local that lives to the end of the body, so it is in place for the whole of the check on the
  // next line.
  testsupport::ResourceOverlay root(kLintData / "base", kLintData / c.folder);
  // The base has a scene of this name, so only StageScene is listed as missing in most rows. In
  // "tables" the Room file gives an error of its own, and the row then expects Room among the
  // missing scenes too.
  const LintReport report = LintResources("Room");
  // The order of the findings is left open, so the checks inside the linter may be rearranged
  // freely. Repeats do count: a finding reported twice would have to be listed twice.
  EXPECT_THAT(report.lines(), ::testing::UnorderedElementsAreArray(c.lines));
  // Checked apart from the texts, since the flag is what tells a failed check from one with
  // warnings only. Being an EXPECT, it and the comparison above both report when both are wrong.
  EXPECT_EQ(report.HasErrors(), c.errors);
}

// The function at the end turns the folder's name into the last part of the test's name, as in
// Findings/LintTest.ReportsEachFindingOnItsOwnLine/items. googletest accepts only letters, digits
// and underscores there and wants each name once, so a folder name must keep to that and two rows
// cannot share a folder. Neighbouring string literals are joined without a blank between them, so
// a message split over several lines must carry its blanks inside the quotes. kBaseLines is
// defined further up in this same file, which means it is filled before the rows copy it.
INSTANTIATE_TEST_SUITE_P(
    Findings, LintTest,
    ::testing::Values(
        Case{"base", false, kBaseLines},
        Case{"loader", true,
             WithBase({
                 "Widget.prefab.json: object 'Widget': field 'Fsm.states[Idle].actions[0:LWPickUpItem]': "
                 "ItemID: "
                 "no item 77 in Configs/BagItemCfg",
                 "Scenes/Broken.scene.json: object 'Crate': unknown component type \"NoSuchComponent\"",
                 "Scenes/Layers.scene.json: object 'Sign': field 'SpriteRenderer.sortingLayer': warning: "
                 "unknown "
                 "sorting layer \"Nowhere\" (drawn in \"Default\")",
                 "Scenes/Door.scene.json: object 'Door': field 'Fsm.states[Shut].transitions.OPEN': unknown "
                 "state "
                 "\"Nowhere\"",
                 "Scenes/Sprites.scene.json: object 'Poster': field 'SpriteRenderer.sprite': Resources: "
                 "missing "
                 "resource \"Sprites/NoSuchPicture\" (looked for Sprites/NoSuchPicture.svg, "
                 "Sprites/NoSuchPicture.png)",
             })},
        Case{
            "fsm", true,
            WithBase({
                "Scenes/Machines.scene.json: object 'Lamp': field 'Fsm.events': warning: event \"UNUSED\" is "
                "declared but no transition of any machine takes it",
                "Scenes/Machines.scene.json: object 'Lamp': field 'Fsm.states[Off].transitions.ON': nothing "
                "sends "
                "event \"ON\" (no action, binding, animation event or code sends it)",
                "Scenes/Machines.scene.json: object 'Lamp': field 'Fsm.states[Lost]': state \"Lost\" cannot "
                "be "
                "reached from the start state",
                // Dimmed is reached through the LWAnimatorEventToState.
                "Scenes/Machines.scene.json: object 'Switch': field "
                "'Fsm.states[Down].actions[1:LWFsmChangeState]': no state \"Bright\" in Fsm 'Lamp' on 'Lamp'",
                "Scenes/Machines.scene.json: object 'Switch': field "
                "'Fsm.states[Down].actions[2:LWAnimatorEventToState]': nothing sends event \"POKE\" (no "
                "action, binding, animation event or code sends it)",
            })},
        Case{
            "items", true,
            WithBase({
                "Configs/BagItemCombineCfg.json: object '2': field 'ItemID': item 8 is not in the item table "
                "(Configs/BagItemCfg)",
                "Configs/BagItemCombineCfg.json: object '2': field 'Items': item 9 is not in the item table "
                "(Configs/BagItemCfg)",
                "Configs/BagItemCfg.json: object '1': field 'UseTarget': no object named \"Safe\" takes "
                "drops "
                "(LWItemDrop) in any scene",
                "Configs/BagItemCfg.json: object '2': field 'CustomPrefab': Resources: missing resource "
                "\"Crowbar\" "
                "(looked for Crowbar.prefab.json)",
                "Configs/BagItemCfg.json: object '3': field 'UseTarget': warning: no object named \"Shelf\" "
                "takes "
                "drops (LWItemDrop) in any scene",
            })},
        Case{
            "scenes", false,
            WithBase({
                "Configs/LevelCfg.json: object 's2': field 'Path': warning: no scene \"Cellar\" "
                "(Scenes/Cellar.scene.json) yet",
                "Scenes/Start.scene.json: object 'Starter': field 'LaunchScene.m_FirstRunScene': warning: no "
                "scene \"Level0\" (Scenes/Level0.scene.json) yet",
                "Scenes/Start.scene.json: object 'Starter': field 'LaunchScene.m_FallbackScene': warning: no "
                "scene \"Hall\" (Scenes/Hall.scene.json) yet",
            })},
        Case{
            "achievements", false,
            WithBase({
                "Configs/AchievementCfg.json: object '2': field 'ID': warning: no LWAchievement of any scene "
                "awards it",
            })},
        Case{"drops", true,
             WithBase({
                 "Scenes/Cupboard.scene.json: object 'Cupboard': field "
                 "'Fsm.states[Shut].actions[0:LWItemDrop]': no item that can be obtained lists \"Cupboard\" "
                 "in its UseTarget: nothing can be dropped here",
             })},
        // The clip's LWFsmBroadcastEvent call sends WAVED and the
        // LWAnimatorEventToState hears the click's POKED: neither is reported.
        Case{
            "animations", true,
            WithBase({
                "Animations/Toy/Broken.controller.json: field 'AnimatorState.clip': Resources: missing "
                "resource \"Animations/Toy/NoSuchClip\" (looked for Animations/Toy/NoSuchClip.anim.json) (at "
                "index 0) (at index 0)",
                "Scenes/Toys.scene.json: object 'Toy': field 'Animator.controller': clip "
                "\"Animations/Toy/Wave\" (state \"Idle\") animates \"Tail\", which is no child of this "
                "object",
                "Scenes/Toys.scene.json: object 'Toy': field 'Animator.controller': clip "
                "\"Animations/Toy/Wave\" (state \"Idle\") calls \"onNoSuchMethod\", which no component of "
                "this object has",
                "Scenes/Toys.scene.json: object 'Toy': field "
                "'Fsm.states[Dancing].actions[0:LWAnimatorPlay]': "
                "no state \"Dance\" in the controller \"Animations/Toy/Toy\" of 'Toy'",
                "Scenes/Toys.scene.json: object 'Toy': field "
                "'Fsm.states[Dancing].actions[1:LWAnimatorStop]': "
                "'Box' has no Animator with a controller to play \"Idle\"",
            })},
        // The bell's own SendEvent is fine.
        Case{
            "bindings", true,
            WithBase({
                "Scenes/Panel.scene.json: object 'Button': field 'TBListenerRelay.onClick': calls "
                "\"LWFsmBroadcastEvent.SendEvent\" on 'Plain', which no component of it has",
                "Scenes/Panel.scene.json: object 'Button': field 'TBListenerRelay.onClick': calls \"Fly\" on "
                "'Bell', which no component of it has",
                "Scenes/Panel.scene.json: object 'Button': field 'TBListenerRelay.onClick': calls \"Fly\" on "
                "the "
                "LWFsmBroadcastEvent of 'Bell', which has no such method",
            })},
        // "ring" ships (Audio/ring.ogg) and is not reported.
        Case{"sounds", true,
             WithBase({
                 "Scenes/Belfry.scene.json: object 'Bell': field "
                 "'Fsm.states[Ringing].actions[1:LWAudioIDPlay]': "
                 "no sound \"Bell/clang\": Resources: missing resource \"Audio/Bell/clang\" (looked for "
                 "Audio/Bell/clang.ogg, Audio/Bell/clang.wav)",
                 "Scenes/Belfry.scene.json: object 'Bell': field "
                 "'Fsm.states[Ringing].actions[2:LWAudioIDStop]': "
                 "no sound \"hum\": Resources: missing resource \"Audio/hum\" (looked for Audio/hum.ogg, "
                 "Audio/hum.wav)",
                 "Scenes/Belfry.scene.json: object 'Bell': field 'Animator.controller': clip "
                 "\"Animations/Bell/Swing\" (state \"Swing\") calls \"LWAudioCtrl.PlayLoopSFX\": no sound "
                 "\"hum\": Resources: missing resource \"Audio/hum\" (looked for Audio/hum.ogg, "
                 "Audio/hum.wav)",
             })},
        // Records 1 (a registered component) and 5 (no action) are fine.
        Case{"channels", true,
             WithBase({
                 "Configs/ChannelTestCfg.json: object '2': field 'Info': warning: no component class "
                 "\"NoSuchScript\" to add (the placeholder stays as it is)",
                 "Configs/ChannelTestCfg.json: object '3': field 'Info': the replacing piece does not load: "
                 "Resources: missing resource \"Pieces/NoSuchPiece\" (looked for "
                 "Pieces/NoSuchPiece.prefab.json)",
                 "Configs/ChannelTestCfg.json: object '4': field 'Info': warning: empty: the placeholder "
                 "stays "
                 "as it is",
             })},
        // A table that does not load, and the scene that names its records.
        Case{
            "tables",
            true,
            {
                "Configs/AchievementCfg.json: [ERROR] Failed to init TabManager:AchievementVoCfgMgr, parse "
                "error: "
                "AchievementVoCfgMgr: object 'record 1': field 'AchievementVo.Colour': unknown field",
                "Scenes/Room.scene.json: object 'Key': field 'Fsm.states[Taken].actions[0:LWAchievement]': "
                "achievement 1 is not in the achievement table (Configs/AchievementCfg)",
                "Configs/LevelCfg.json: object 's1': field 'Path': warning: no scene \"Room\" "
                "(Scenes/Room.scene.json) yet",
                "Scenes/Room.scene.json: warning: missing: the game loads scene \"Room\" by name",
                "Scenes/StageScene.scene.json: warning: missing: the game loads scene \"StageScene\" by name",
                "Configs/BagItemCfg.json: object '1': field 'ID': warning: no LWPickUpItem of any scene "
                "gives this "
                "item, nor a recipe of items that can be obtained",
                "Configs/BagItemCfg.json: object '1': field 'UseTarget': warning: no object named \"Box\" "
                "takes "
                "drops (LWItemDrop) in any scene",
                "Configs/BagItemCfg.json: object '2': field 'ID': warning: no LWPickUpItem of any scene "
                "gives this "
                "item, nor a recipe of items that can be obtained",
                "Configs/BagItemCfg.json: object '3': field 'ID': warning: no LWPickUpItem of any scene "
                "gives this "
                "item, nor a recipe of items that can be obtained",
            }}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.folder); });

}  // namespace
}  // namespace lockwise::lint
