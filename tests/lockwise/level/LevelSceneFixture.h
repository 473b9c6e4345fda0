#pragma once
// Test bed for level scenes: the director over the test resource root, a
// two-level table and fresh progress, stand-in panels for the HUD, the
// tutorial and the result panels (a controller over a one-object prefab),
// an ads adapter that counts the facade's calls, and level scenes written as
// scene files and loaded through the director.

#include <any>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "framework/director/TBDirector.h"
#include "framework/events/TBEventManager.h"
#include "framework/save/SaveTestFolder.h"
#include "framework/schedule/TBExecuteMgr.h"
#include "framework/ui/TBUICtrlTemplate.h"
#include "framework/ui/TBUIEvent.h"
#include "framework/ui/TBUIMananger.h"
#include "lockwise/fsm/LWSceneTest.h"
#include "lockwise/level/LevelManager.h"
#include "lockwise/progress/LWExecuteTag.h"
#include "lockwise/progress/LWUserDataManager.h"
#include "lockwise/records/LevelVoCfgMgr.h"
#include "lockwise/shared/LWUIConfig.h"
#include "services/gameads/IADSAdapter.h"
#include "services/gameads/LWADSManager.h"

namespace lwtest {

// A panel whose view is the prefab "Panels/Test<id>"; counts its shows and
// keeps the user data it was shown with.
class TestPanelCtrl : public Tamber::TBUICtrlTemplate<Tamber::TBUIBaseView> {
 public:
  explicit TestPanelCtrl(int id)
      : TBUICtrlTemplate(Tamber::TBUIVo::Create(id, "Panels/Test" + std::to_string(id), 0, false)) {}
  Tamber::TBUIBaseView* view() const { return m_view.Get(); }
  int shows = 0;
  std::any dataAtShow;
  std::function<void()> whenShown;

 protected:
  void showed() override {
    ++shows;
    dataAtShow = UserData();
    if (whenShown) whenShown();
  }
};

class CountingAds : public lockwise::IADSAdapter {
 public:
  void ShowBanner(const std::string& id) override { banners += id + ";"; }
  void ShowBanner(const std::string&, engine::Vec2, const engine::Camera*) override {}
  void HideBanner(const std::string&) override {}
  void ForceUpdatePosition(const std::string&, int, int) override {}
  void PreLoadInterstitial() override {}
  void PreLoadRewardedVideo() override {}
  int ShowInterstitial() override {
    ++interstitials;
    return 4;
  }
  int ShowRewardedVideo() override { return 0; }
  bool AdsIsPermission(const std::string&) override { return false; }
  bool AdsIsReady(const std::string&) override { return false; }

  std::string banners;
  int interstitials = 0;
};

class LevelSceneFixture : public LWSceneTest {
 protected:
  static constexpr const char* kLevels = R"([
    {"ID": "t1", "Path": "LevelOne", "Order": 0, "AnswerID": 1, "NextID": "t2"},
    {"ID": "t2", "Path": "LevelTwo", "Order": 1, "AnswerID": 2, "NextID": ""}
  ])";

  void SetUp() override {
    LWSceneTest::SetUp();
    ASSERT_TRUE(lockwise::LevelVoCfgMgr::SP()->Init(kLevels));
    Tamber::TBExecuteMgr::SP()->Init(lockwise::LWExecuteTag::TagMaxNum);
    lockwise::LWUserDataManager::SP()->Init();
    lockwise::LevelManager::SP()->Init(nullptr);
    using lockwise::LWUIConfig;
    for (int id :
         {LWUIConfig::GameUI, LWUIConfig::GuidePanel, LWUIConfig::GameWinPanel, LWUIConfig::GameLosePanel}) {
      WritePrefab("Panels/Test" + std::to_string(id),
                  R"({"objects": [{"name": "Panel)" + std::to_string(id) +
                      R"(", "components": [{"type": "TBUIBaseView"}]}]})");
      auto ctrl = std::make_unique<TestPanelCtrl>(id);
      panels[id] = ctrl.get();
      Tamber::TBUIMananger::SP()->RegisterUICtrl(id, std::move(ctrl));
    }
    ads = std::make_shared<CountingAds>();
    lockwise::LWADSManager::Init(ads);
    Record({Tamber::TBUIEvent::UIShow, Tamber::TBUIEvent::UIDestory});
  }
  void TearDown() override {
    lockwise::LWADSManager::Init(nullptr);
    LWSceneTest::TearDown();
  }

  void WritePrefab(const std::string& path, const std::string& json) {
    std::filesystem::create_directories((m_root / path).parent_path());
    std::ofstream(m_root / (path + ".prefab.json")) << json;
  }
  // A level scene: the main camera, the level object with the component
  // `type` (its fields in `fields`), and two other roots (one with a child).
  void WriteLevel(const std::string& name, const std::string& type, const std::string& fields = "",
                  const std::string& levelComponents = "") {
    WriteScene(name, R"({"objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera"}]},
        {"name": "Level", "components": [{"type": ")" +
                         type + "\"" + (fields.empty() ? "" : ", ") + fields + "}" + levelComponents + R"(]},
        {"name": "Room", "components": []},
        {"name": "Props", "components": [], "children": [{"name": "Key", "components": []}]}]})");
  }
  // Loads the scene through the director; the load applies next frame.
  void Enter(const std::string& name) {
    Tamber::TBDirector::SP()->LoadScene(name);
    Frames(1);
  }
  std::vector<std::string> RootNames() const {
    std::vector<std::string> out;
    for (engine::GameObject* go : engine::World::Get().activeScene()->GetRootGameObjects())
      out.push_back(go->name());
    return out;
  }
  // How often the UI event was raised for the id.
  int UIEvents(const char* tag, int id) const {
    int n = 0;
    for (const Raised& r : RaisedOf(tag))
      if (r.Int(0) == id) ++n;
    return n;
  }
  TestPanelCtrl* hud() const { return panels.at(lockwise::LWUIConfig::GameUI); }

  savetest::SaveTestFolder folder;
  std::map<int, TestPanelCtrl*> panels;
  std::shared_ptr<CountingAds> ads;
};

}  // namespace lwtest
