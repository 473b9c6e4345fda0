#pragma once
// Test bed of the win and lose panels, on the HUD's (the game's real
// start-up over FsmRoom, level "s1" current, the HUD shown): a level command
// that records the loads it is asked for instead of loading, a level
// selection scene laid over the shipped content for the home buttons, an
// advert adapter that records where each placement stands, and the level's
// end raised as the level-end actions raise it.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vec.h"
#include "lockwise/level/LevelBaseCommand.h"
#include "screens/hud/HudTest.h"
#include "services/gameads/IADSAdapter.h"
#include "support/ResourceOverlay.h"

namespace engine {
class AudioClip;
class Sprite;
}  // namespace engine

namespace lockwise {
class GameLosePanel;
class GameWinPanel;
class ResultPanel;
}  // namespace lockwise

namespace Tamber {
class TBUIViewCtrl;
}

namespace resulttest {

// Records "create <level>" and "reset <level>" instead of loading scenes.
class RecordLoads final : public lockwise::LevelBaseCommand {
 public:
  explicit RecordLoads(std::vector<std::string>& loads) : m_loads(loads) {}
  void CreateLevel() override;
  void ResetLevel() override;

 private:
  std::vector<std::string>& m_loads;
};

// Grants every request; rewarded videos end when the test raises
// "RewardedVideoOverADS".
class AdsRecorder final : public lockwise::IADSAdapter {
 public:
  void ShowBanner(const std::string& id) override { shown[id] = true; }
  void ShowBanner(const std::string& id, engine::Vec2 pos, const engine::Camera* cam) override;
  void HideBanner(const std::string& id) override { shown[id] = false; }
  void ForceUpdatePosition(const std::string&, int, int) override {}
  void PreLoadInterstitial() override {}
  void PreLoadRewardedVideo() override {}
  int ShowInterstitial() override {
    ++interstitials;
    return 4;
  }
  int ShowRewardedVideo() override {
    ++videos;
    return 4;
  }
  bool AdsIsPermission(const std::string&) override { return true; }
  bool AdsIsReady(const std::string&) override { return true; }

  bool Shown(const std::string& id) const { return shown.count(id) && shown.at(id); }

  std::map<std::string, bool> shown;
  std::map<std::string, engine::Vec2> at;  // last position asked for
  const engine::Camera* camera = nullptr;
  int interstitials = 0;
  int videos = 0;
};

enum class Panel { Win, Lose };

class ResultTest : public hudtest::HudTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  static int Id(Panel panel);
  static const char* Name(Panel panel);
  // As the level-end actions do: touch banned, a win recorded, the picture
  // as the panel's user data, the panel shown, "GameOver".
  static void EndLevel(Panel panel, std::shared_ptr<engine::Sprite> picture = nullptr);
  static void VideoEnds(bool watched);
  static std::shared_ptr<engine::Sprite> Picture();

  Tamber::TBUIViewCtrl* PanelCtrl(Panel panel) const;
  lockwise::ResultPanel* View(Panel panel) const;
  lockwise::GameWinPanel* win() const;
  lockwise::GameLosePanel* lose() const;
  // Sounds of the audio manager that play this clip.
  static int Playing(const std::shared_ptr<engine::AudioClip>& clip);

  std::vector<std::string> loads;
  std::shared_ptr<AdsRecorder> rec;
  std::unique_ptr<testsupport::ResourceOverlay> overlay;
};

}  // namespace resulttest
