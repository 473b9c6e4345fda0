#pragma once
// Test bed of the title screen and the level selection: the game's real
// start-up (director, launch, tables, progress in a fresh data folder) on a
// 320 x 568 headless screen, the test level laid over the shipped content
// (s1 plays Scenes/Level1), scene loads through the director, taps through
// the real input path, and a level command that records each level start
// before loading the level's scene as the game's own command does.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Status.h"
#include "engine/loop/Engine.h"
#include "engine/math/Vec.h"
#include "framework/save/SaveTestFolder.h"
#include "lockwise/level/LevelBaseCommand.h"
#include "nlohmann/json.hpp"
#include "support/EngineTest.h"
#include "support/ResourceOverlay.h"

namespace engine {
class GameObject;
}

namespace lockwise {
class Bookmark;
class CardStageScene;
}  // namespace lockwise

namespace menutest {

// Records the id of each level started, then loads its scene.
class RecordStarts final : public lockwise::LevelBaseCommand {
 public:
  explicit RecordStarts(std::vector<std::string>& starts) : m_starts(starts) {}
  void CreateLevel() override;

 private:
  std::vector<std::string>& m_starts;
};

class MenuTest : public testsupport::EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Starts the game on `scene`.
  void StartOn(const std::string& scene);
  // Loads the scene through the director and lets it start.
  void Enter(const std::string& scene);
  void Frames(int n);
  static std::string Active();

  engine::Vec2 ScreenCentre(const engine::GameObject* go) const;
  void Tap(const engine::GameObject* go);
  // Down and up in consecutive frames, twice, as fast as input allows.
  void DoubleTap(const engine::GameObject* go);
  void Down(const engine::GameObject* go, int finger = 0);
  void Up(const engine::GameObject* go, int finger = 0);

  static lockwise::CardStageScene* Book();
  // The bookmark numbered `number` (from 1), in page order.
  static lockwise::Bookmark* BookmarkOf(int number);
  // Sounds of the audio manager playing the button clip "Audio/click".
  static int ClicksPlaying();
  // The saved progress as written to the data folder.
  nlohmann::json Saved() const;

  savetest::SaveTestFolder folder;
  std::unique_ptr<testsupport::ResourceOverlay> overlay;
  std::unique_ptr<engine::Engine> eng;
  std::vector<std::string> starts;
};

}  // namespace menutest
