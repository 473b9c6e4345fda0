// The title screen through the real start-up and input path: the sound
// switch and its save, written in the frame of the tap, and where its
// buttons lead.

#include <gtest/gtest.h>

#include <filesystem>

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

TEST_F(WelcomeTest, StartOpensTheBookAndOpenPlaysTheFirstLevelOnceItShips) {
  struct Case {
    bool shipped;
    const char* after;  // the scene after a tap on open
  } const cases[] = {{false, "Welcome"}, {true, "Level0"}};
  for (const Case& c : cases) {
    if (c.shipped) {
      std::filesystem::copy_file(overlay->root() / "Scenes/FsmRoom.scene.json",
                                 overlay->root() / "Scenes/Level0.scene.json");
      Enter("StageScene");
      Enter("Welcome");
    }
    testsupport::LogLines log;
    engine::GameObject* open = Control("OpenBtn");
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->activeInHierarchy(), c.shipped);
    // A hidden button takes no tap.
    Tap(open);
    Frames(2);
    EXPECT_EQ(Active(), c.after) << c.shipped;
    EXPECT_TRUE(log.empty()) << log.front();
  }
  Enter("Welcome");
  Tap(Control("StartBtn"));
  EXPECT_EQ(Active(), "StageScene");
}

}  // namespace
}  // namespace menutest
