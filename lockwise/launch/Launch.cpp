#include "lockwise/launch/Launch.h"

#include <optional>
#include <string_view>

#include "engine/platform/Input.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "framework/audio/TBAudioManager.h"
#include "framework/director/TBLaunchRegistry.h"
#include "framework/schedule/TBExecuteMgr.h"
#include "framework/ui/TBUIBaseCtrl.h"
#include "framework/ui/TBUIMananger.h"
#include "lockwise/bag/atlas/LWAtlasManager.h"
#include "lockwise/drag/DragManager.h"
#include "lockwise/launch/UIConfig.h"
#include "lockwise/level/LevelManager.h"
#include "lockwise/levelend/AchievementMgr.h"
#include "lockwise/progress/LWExecuteTag.h"
#include "lockwise/progress/LWUserDataManager.h"
#include "lockwise/records/ConfigTables.h"
#include "lockwise/records/LWConfig.h"
#include "lockwise/shared/LWUIConfig.h"
#include "lockwise/shared/LaunchPanels.h"
#include "lockwise/shared/LaunchSteps.h"
#include "lockwise/text/UiText.h"
#include "services/analytics/LWAnalysis.h"
#include "services/channel/ChannelManager.h"
#include "services/sdk/TBSdkTexts.h"
#include "services/startup/LWPluginSDKUtil.h"
#include "services/startup/LWServiceSettings.h"

namespace lockwise {
namespace {

// The table's text, or none when the resource is missing (the table logs it).
template <class Table>
void InitTable(std::string_view path) {
  std::shared_ptr<engine::TextAsset> text = engine::Resources::Load<engine::TextAsset>(path);
  Table::SP()->Init(text ? std::optional<std::string_view>(text->text()) : std::nullopt);
}

}  // namespace

// The start-up order. Steps marked "later" belong to systems not built yet
// and go in at their place:
//   1. multi-touch off
//   2. UI records
//   3. panel controllers, for the ids whose layers registered one
//   4. _initLockwise:
//      1. plugin SDK; the progress reports to analytics
//      2. level manager
//      3. drag manager
//      4. achievement manager
//      5. blur controller
//      6. execute manager
//      7. _initRes: framework configuration; item atlas
//      8. _initCfg: the six tables
//      9. saved progress
//     10. level-over callback: back to the level selection
//     11. distribution channel
//     12. music "bgm1"
void Launch::StartUp() {
  engine::Input::SetMultiTouchEnabled(false);
  UIConfig::Init();
  _initUI();
  _initLockwise();
}

void Launch::_initUI() {
  // The first read of the UI manager registers its event handlers.
  Tamber::TBUIMananger* ui = Tamber::TBUIMananger::SP();
  // Also the order in which "UIDestoryAll" destroys the views.
  constexpr int order[] = {LWUIConfig::GameUI,        LWUIConfig::BagPanel,     LWUIConfig::GameWinPanel,
                           LWUIConfig::GameLosePanel, LWUIConfig::BagItemPanel, LWUIConfig::TipPanel,
                           LWUIConfig::SetUpPanel,    LWUIConfig::AnswerPanel,  LWUIConfig::GuidePanel};
  for (const int id : order)
    if (const LaunchPanels::Factory make = LaunchPanels::Find(id))
      ui->RegisterUICtrl(id, make(UIConfig::GetTBUIVo(id)));
}

void Launch::_initLockwise() {
  // The SDK's own screens speak the player's language through the game's texts.
  TBPluginSDK::SetTextSource([](const std::string& key) { return UiText(key); });
  LWPluginSDKUtil::Init(Key());
  LevelManager::SP()->Init(nullptr);
  // The progress reports the first finish of a level through analytics.
  LWUserDataManager::SP()->outlets().customEvent = [](const std::string& eventId) {
    LWAnalysis::CustomEvent(eventId);
  };
  DragManager::SP()->Init();
  AchievementMgr::SP()->Init();
  LaunchSteps::RunBlurInit();
  Tamber::TBExecuteMgr::SP()->Init(LWExecuteTag::TagMaxNum);
  _initRes();
  _initCfg();
  LWUserDataManager::SP()->Init();
  // After the last level, "next" goes back to the level selection.
  LevelManager::SP()->LevelOverAction.Add(
      LevelManager::LevelOverHandle::Bind<&LevelManager::BackLevelScene>(LevelManager::SP()));
  _initChannel();
  if (Tamber::TBAudioManager* audio = Tamber::TBAudioManager::SP()) audio->PlayMusic("bgm1");
}

std::string Launch::Key() { return LWServiceSettings::Get()->m_LaunchKey; }

void Launch::_initChannel() {
  TBChannel::ChannelManager::SP()->Init(
      TBChannel::ChannelManager::ChannelCfgPath(TBChannel::ChannelManager::ChannelName()));
}

void Launch::_initRes() {
  LWConfig::SP()->Init();
  LWAtlasManager::SP()->LoadAtlas("SpriteAtlas/ItemAtlas");
}

void Launch::_initCfg() {
  ForEachConfigTable([]<class Table>(std::string_view path) { InitTable<Table>(path); });
}

void RegisterLaunchTypes() { Tamber::TBLaunchRegistry::Register<Launch>("lockwise", "Launch"); }

}  // namespace lockwise
