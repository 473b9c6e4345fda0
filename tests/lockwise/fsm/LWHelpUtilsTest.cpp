// The bridge between the game and its machines: language codes, the drag
// layer, moving machines to states, the machine registry and the event
// forwarder that content binds to animation events.

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/reflect/TypeInfo.h"
#include "framework/utils/LanguageCode.h"
#include "lockwise/fsm/LWEvent.h"
#include "lockwise/fsm/LWFsmBroadcastEvent.h"
#include "lockwise/fsm/LWFsmController.h"
#include "lockwise/fsm/LWHelpUtils.h"
#include "lockwise/fsm/LWSceneTest.h"

namespace lwtest {
namespace {

using lockwise::LWHelpUtils;

// Two states, A (start) and B; GO moves A to B.
const char* kTwoStates = R"({"type": "Fsm", "name": "M", "startState": "A", "events": ["GO"],
  "states": [{"name": "A", "transitions": {"GO": "B"}}, {"name": "B"}, {"name": "C"}]})";

// Simplified Chinese and plain "zh" share one code, Taiwan and Hong Kong share another, and
// Japanese becomes "jp" instead of the usual "ja". Any other language in the table, the empty
// string included, falls back to English.
TEST(LWHelpUtilsLanguageTest, DeviceLanguagesMapToTheGameCodes) {
  const std::pair<const char*, const char*> cases[] = {
      {"zh-cn", "zh-cn"}, {"zh", "zh-cn"}, {"zh-tw", "zh-hk"}, {"zh-hk", "zh-hk"}, {"ja", "jp"},
      {"ko", "ko"},       {"en", "en"},    {"de", "en"},       {"fr", "en"},       {"", "en"},
  };
  for (const auto& [device, code] : cases) EXPECT_EQ(Tamber::LanguageCode(device), code) << device;
}

TEST(LWHelpUtilsLanguageTest, SystemLanguageReadsTheDeviceLanguage) {
  // These are raw locale names as systems write them, with underscores, encodings or a script tag.
  // "zh_TW.UTF-8" has to survive normalizing as a Taiwan tag to come out as "zh-hk", and "zh-Hans"
  // names a script rather than a region yet must give "zh-cn".
  const std::pair<const char*, const char*> cases[] = {{"de_DE.UTF-8", "en"},
                                                       {"zh_TW.UTF-8", "zh-hk"},
                                                       {"zh-Hans", "zh-cn"},
                                                       {"ja_JP", "jp"},
                                                       {"ko-KR", "ko"}};
  for (const auto& [locale, code] : cases) {
    engine::PlatformSettings s;
    // Headless with a data directory under the temp folder, so configuring the application needs
    // no display and stays out of real user data.
    s.headless = true;
    s.dataDir = (std::filesystem::temp_directory_path() / "lockwise-lang-test").string();
    s.language = engine::NormalizeLanguageTag(locale);
    // Configure returns an error text, empty on success. The test stops on failure, as
    // SystemLanguage would then not reflect this case's settings.
    ASSERT_EQ(engine::Application::Configure(s), "");
    EXPECT_EQ(LWHelpUtils::SystemLanguage(), code) << locale;
  }
}

TEST(LWEventTest, TagsAreTheContentStrings) {
  using lockwise::LWEvent;
  // EXPECT_STREQ compares characters, not pointers. Content refers to these tags by their text, so
  // the spelling, "Visble" included, must stay as it is.
  EXPECT_STREQ(LWEvent::GameTouchBan, "GameTouchBan");
  EXPECT_STREQ(LWEvent::ChangeStage, "ChangeStage");
  EXPECT_STREQ(LWEvent::LWUI_GameUI_VisbleStageBtnBox, "LWUI_GameUI_VisbleStageBtnBox");
  EXPECT_STREQ(LWEvent::LWUI_GameUI_UpdateStageBtn, "LWUI_GameUI_UpdateStageBtn");
  EXPECT_STREQ(LWEvent::LWUI_GameUI_UpdateTipBtn, "LWUI_GameUI_UpdateTipBtn");
}

class LWHelpUtilsTest : public LWSceneTest {};

TEST_F(LWHelpUtilsTest, ItemDragLayerIsNullOnceItsObjectIsGone) {
  engine::GameObject* hud = engine::GameObject::CreateUI("HUD");
  // The cast relies on CreateUI giving its object a RectTransform in place of a plain Transform.
  auto* rect = static_cast<engine::RectTransform*>(hud->transform());
  LWHelpUtils::SetItemDragLayer(rect);
  EXPECT_EQ(LWHelpUtils::ItemDragLayer(), rect);
  engine::World::Get().Destroy(hud);
  Frames(1);
  // Nobody cleared the layer, yet the getter returns null and not a dangling pointer once the
  // object is destroyed.
  EXPECT_EQ(LWHelpUtils::ItemDragLayer(), nullptr);
  // The layer is static and outlives the test, so it is reset for whichever test runs next.
  LWHelpUtils::SetItemDragLayer(nullptr);
}

TEST_F(LWHelpUtilsTest, ChangeFSMStateSwitchesAStartedMachineAtOnce) {
  ASSERT_TRUE(LoadObject("Box", kTwoStates).ok());
  Frames(1);
  ASSERT_EQ(StateOf("Box"), "A");
  // No transition leads to "C", so only a direct switch can get there, and it shows without
  // another frame.
  LWHelpUtils::ChangeFSMState(FsmOn("Box"), "C");
  EXPECT_EQ(StateOf("Box"), "C");
}

TEST_F(LWHelpUtilsTest, ChangeFSMStateBeforeTheStartMakesTheMachineStartThere) {
  ASSERT_TRUE(LoadObject("Box", kTwoStates).ok());
  engine::Fsm* fsm = FsmOn("Box");
  // Loaded but not yet stepped: the machine exists without an active state, which is the case this
  // test needs.
  ASSERT_FALSE(fsm->started());
  LWHelpUtils::ChangeFSMState(fsm, "B");
  Frames(1);
  EXPECT_EQ(StateOf("Box"), "B");
}

TEST_F(LWHelpUtilsTest, ChangeFSMStateToleratesNoMachineAndUnknownStates) {
  LWHelpUtils::ChangeFSMState(nullptr, "B");
  ASSERT_TRUE(LoadObject("Box", kTwoStates).ok());
  // The machine has not started, so the unknown name could have been kept as its starting point.
  // It is logged instead, and the machine starts in "A" as declared.
  LWHelpUtils::ChangeFSMState(FsmOn("Box"), "Nowhere");
  Frames(1);
  EXPECT_EQ(StateOf("Box"), "A");
  EXPECT_THAT(LogLines(), ::testing::Contains(::testing::HasSubstr("Nowhere")));
}

TEST_F(LWHelpUtilsTest, ControllerSwitchesOnlyRegisteredMachines) {
  ASSERT_TRUE(LoadObject("Box", kTwoStates).ok());
  ASSERT_TRUE(LoadObject("Other", kTwoStates).ok());
  auto* first = engine::GameObject::Create("Registry1")->AddComponent<lockwise::LWFsmController>();
  // The second controller takes over SP() from the first as soon as it is added, before a frame is
  // stepped.
  auto* ctrl = engine::GameObject::Create("Registry2")->AddComponent<lockwise::LWFsmController>();
  EXPECT_EQ(lockwise::LWFsmController::SP(), ctrl) << "the controller that woke last";
  Frames(1);
  engine::Fsm* box = FsmOn("Box");
  ctrl->AddFsm(box);
  // Registering the same machine twice leaves a single entry, so one RemoveFsm is enough to drop
  // it.
  ctrl->AddFsm(box);
  EXPECT_EQ(ctrl->count(), 1u);
  ctrl->ChangeFSMState(box, "C");
  // "Other" was never added, so the request is ignored and it stays in "A".
  ctrl->ChangeFSMState(FsmOn("Other"), "C");
  EXPECT_EQ(StateOf("Box"), "C");
  EXPECT_EQ(StateOf("Other"), "A");
  // Each controller keeps its own list; adding to one does not register the machine with the
  // other.
  EXPECT_FALSE(first->HasFsm(box));

  ctrl->RemoveFsm(box);
  // The call that worked while the box was registered now has no effect, so it stays in "C".
  ctrl->ChangeFSMState(box, "B");
  EXPECT_EQ(StateOf("Box"), "C");

  engine::World::Get().Destroy(ctrl->gameObject());
  Frames(1);
  // The first controller is still alive, but SP() does not fall back to it when the latest one is
  // destroyed.
  EXPECT_EQ(lockwise::LWFsmController::SP(), nullptr);
}

TEST_F(LWHelpUtilsTest, ControllerForgetsMachinesThatDied) {
  ASSERT_TRUE(LoadObject("Box", kTwoStates).ok());
  auto* ctrl = engine::GameObject::Create("Registry")->AddComponent<lockwise::LWFsmController>();
  Frames(1);
  engine::Fsm* box = FsmOn("Box");
  ctrl->AddFsm(box);
  engine::World::Get().Destroy(Find("Box"));
  Frames(1);
  EXPECT_FALSE(ctrl->HasFsm(box));
  // `box` dangles by now. It may be passed as a value to look up but must not be dereferenced,
  // here or in the controller.
  ctrl->ChangeFSMState(box, "B");  // a dead machine is never touched
}

TEST_F(LWHelpUtilsTest, BroadcastEventForwardsNamedEventsBoundInContent) {
  // The relay finds its machine through the object's id plus a component type, so the spliced-in
  // machine must sit on the object with the id "box".
  ASSERT_TRUE(Load(std::string(R"({"objects": [
    {"id": "box", "name": "Box", "components": [)") +
                   kTwoStates + R"(]},
    {"name": "Relay", "components": [{"type": "LWFsmBroadcastEvent",
        "m_FsmComponent": {"ref": "box", "component": "Fsm"}}]}]})")
                  .ok());
  Frames(1);
  auto* relay = Find("Relay")->GetComponent<lockwise::LWFsmBroadcastEvent>();
  // Checked first, so that a reference that failed to resolve is not mistaken for an event that
  // failed to arrive.
  ASSERT_EQ(relay->m_FsmComponent.Get(), FsmOn("Box"));
  // As an animation event or a UI binding calls it.
  EXPECT_TRUE(engine::TypeRegistry::Get().Invoke(*relay, "LWFsmBroadcastEvent.SendEvent", std::string("GO")));
  EXPECT_EQ(StateOf("Box"), "B");

  engine::World::Get().Destroy(Find("Box"));
  Frames(1);
  // The relay outlives its target, so SendEvent has to cope with a reference whose machine was
  // destroyed.
  relay->SendEvent("GO");  // the machine is gone: nothing happens
}

}  // namespace
}  // namespace lwtest
