#pragma once
// Test bed of the achievement album: the game's real start-up (director,
// launch, tables, progress in a fresh data folder) on a 320 x 568 headless
// screen, over resources whose achievement table a test may replace, taps
// through the real input path, and the album scenes loaded through the
// director. The game starts in a stand-in "StageScene", where the album's
// back buttons lead.

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/math/Vec.h"
#include "framework/save/SaveTestFolder.h"
#include "support/EngineTest.h"
#include "support/ResourceOverlay.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace lockwise {
class AchievementItem;
class VelAchScene;
}  // namespace lockwise

namespace albumtest {

// One record of a test's achievement table.
struct TableRow {
  int id;
  const char* level;
  const char* path = "Achievement/ach_first_key";
};

class AlbumTest : public testsupport::EngineTest {
 protected:
  void SetUp() override { Start({}); }
  void TearDown() override { Stop(); }

  // A new player in a new run of the game, with this achievement table
  // (none: the shipped one).
  void Restart(const std::vector<TableRow>& table) {
    Stop();
    Start(table);
  }
  static void Earn(std::initializer_list<int> ids);
  // Loads the scene through the director and lets it start.
  void Open(const std::string& scene);
  std::string ActiveScene() const;

  void Frames(int n);
  void TapUI(const engine::GameObject* go);
  void TapScreen(engine::Vec2 at);
  engine::Vec2 ScreenCentre(const engine::GameObject* go) const;

  lockwise::VelAchScene* album() const;
  engine::GameObject* Named(const std::string& name) const;
  static bool Shown(const engine::GameObject* go);
  // Whether the slot shows its picture (and takes taps) or its locked look.
  static bool ShowsEarned(const lockwise::AchievementItem& item);

  std::unique_ptr<engine::Engine> eng;
  engine::Camera* camera = nullptr;

 private:
  void Start(const std::vector<TableRow>& table);
  void Stop();

  std::optional<savetest::SaveTestFolder> folder;
  std::optional<testsupport::ResourceOverlay> overlay;
};

}  // namespace albumtest
