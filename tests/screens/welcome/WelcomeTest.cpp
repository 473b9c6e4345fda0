// The title screen through the real start-up and input path: the sound
// switch and its save, written in the frame of the tap, and where its
// buttons lead.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "framework/audio/TBAudioManager.h"
#include "screens/stage/MenuTest.h"
#include "screens/welcome/Welcome.h"
#include "support/LogLines.h"
#include "widgets/buttons/TBButtonToggle.h"

namespace menutest {
namespace {

class WelcomeTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    StartOn("Welcome");
  }
  static lockwise::Welcome* Title() {
    for (engine::GameObject* root : engine::World::Get().activeScene()->GetRootGameObjects())
      if (auto* title = root->GetComponent<lockwise::Welcome>()) return title;
    return nullptr;
  }
  static engine::GameObject* Control(const char* name) {
    lockwise::Welcome* title = Title();
    return title ? title->gameObject()->FindChild(std::string("SafeArea/") + name) : nullptr;
  }
  // A tap whose release is followed by one frame only, as if the game were
  // killed right after.
  void TapAndKill(const engine::GameObject* go) {
    Down(go);
    Frames(1);
    Up(go);
    Frames(1);
  }
};

TEST_F(WelcomeTest, TheSoundSwitchIsSavedInTheFrameOfTheTap) {
  Tamber::TBButtonToggle* toggle = Title()->m_SoundToggle.Get();
  ASSERT_NE(toggle, nullptr);
  EXPECT_FALSE(toggle->isDisable());
  struct Step {
    bool off;
    int volume;
  };
  for (const Step step : {Step{true, 0}, Step{false, 60}, Step{true, 0}}) {
    TapAndKill(toggle->gameObject());
    EXPECT_EQ(toggle->isDisable(), step.off);
    const nlohmann::json saved = Saved();
    EXPECT_EQ(saved.value("IsSound", !step.off), step.off);
    EXPECT_EQ(saved.value("SoundVolume", -1), step.volume);
    EXPECT_EQ(Tamber::TBAudioManager::SP()->MusicVolume(), step.volume);
    EXPECT_EQ(Tamber::TBAudioManager::SP()->SoundVolume(), step.volume);
  }
  // The next visit shows the stored choice.
  Enter("StageScene");
  Enter("Welcome");
  EXPECT_TRUE(Title()->m_SoundToggle->isDisable());
}

TEST_F(WelcomeTest, StartOpensTheBookAndOpenTriesTheFirstLevel) {
  testsupport::LogLines log;
  // "Level0" is not shipped yet: the load fails, the title goes on.
  Tap(Control("OpenBtn"));
  Frames(1);
  EXPECT_EQ(Active(), "Welcome");
  EXPECT_FALSE(log.empty());
  Tap(Control("StartBtn"));
  EXPECT_EQ(Active(), "StageScene");
}

}  // namespace
}  // namespace menutest
