#pragma once
// Test bed of the in-level HUD: the game's real start-up (director, launch,
// UI manager with the registered controllers, tables, progress in a fresh
// data folder) over the FsmRoom demo on a 320 x 568 headless screen, level
// "s1" made current without leaving the room, the HUD shown from the shipped
// "GameUI" resource before the room starts, taps
// through the real input path, a recorder of event-manager events and an
// advert adapter whose rewarded videos end when the test says so.

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Status.h"
#include "engine/loop/Engine.h"
#include "engine/math/Vec.h"
#include "framework/events/TBEventEntry.h"
#include "framework/save/SaveTestFolder.h"
#include "lockwise/level/LevelBaseCommand.h"
#include "services/gameads/IADSAdapter.h"
#include "support/EngineTest.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace lockwise {
class GameUI;
class GameUICtrl;
}  // namespace lockwise

namespace hudtest {

// Starts a level without loading its scene: the room stays.
class StayInRoom final : public lockwise::LevelBaseCommand {
 public:
  void CreateLevel() override {}
};

// Grants every rewarded-video request; the video ends when the test raises
// "RewardedVideoOverADS".
class VideoAdapter final : public lockwise::IADSAdapter {
 public:
  void ShowBanner(const std::string&) override {}
  void ShowBanner(const std::string&, engine::Vec2, const engine::Camera*) override {}
  void HideBanner(const std::string&) override {}
  void ForceUpdatePosition(const std::string&, int, int) override {}
  void PreLoadInterstitial() override {}
  void PreLoadRewardedVideo() override {}
  int ShowInterstitial() override { return 0; }
  int ShowRewardedVideo() override {
    ++videos;
    return 4;
  }
  bool AdsIsPermission(const std::string&) override { return true; }
  bool AdsIsReady(const std::string&) override { return true; }

  int videos = 0;
};

struct Raised {
  std::string tag;
  Tamber::TBEventArgs args;
  int Int(size_t i) const { return std::any_cast<int>(args.at(i)); }
};

class HudTest : public testsupport::EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  void Frames(int n);
  // A tap at the centre of the object's rectangle on screen.
  void TapUI(const engine::GameObject* go);
  void TapWorld(engine::Vec3 world);
  engine::Vec2 ScreenCentre(const engine::GameObject* go) const;

  static void Raise(const std::string& tag, Tamber::TBEventArgs args = {});
  void ShowHud();
  void DestroyHud();
  // Makes the level current; the room stays loaded.
  static void EnterLevel(const char* levelID);

  // Records every delivery of these tags from now on; `also` runs at each.
  void Record(std::initializer_list<const char*> tags, std::function<void(const Raised&)> also = nullptr);
  std::vector<Raised> RaisedOf(const std::string& tag) const;
  // The UI ids of the recorded "TBUIShow" events. A panel whose view loads
  // on showing raises its show again once loaded; that repeat counts once.
  std::vector<int> Shown() const;

  lockwise::GameUICtrl* ctrl() const;
  lockwise::GameUI* hud() const;

  savetest::SaveTestFolder folder;
  std::unique_ptr<engine::Engine> eng;
  engine::Camera* camera = nullptr;
  std::shared_ptr<VideoAdapter> ads;
  std::vector<Raised> raised;
};

}  // namespace hudtest
