#include "screens/hud/GameUICtrl.h"

#include <any>
#include <functional>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/log/Assert.h"
#include "engine/ui/Image.h"
#include "framework/events/TBEventManager.h"
#include "framework/ui/TBUIEvent.h"
#include "lockwise/fsm/LWEvent.h"
#include "lockwise/fsm/LWHelpUtils.h"
#include "lockwise/level/LevelManager.h"
#include "lockwise/progress/LWUserDataManager.h"
#include "lockwise/shared/LWUIConfig.h"
#include "services/gameads/AdsUtils.h"
#include "widgets/buttons/TBButtonScale.h"

namespace lockwise {

namespace {

using Tamber::TBEventArgs;
using Tamber::TBEventManager;

// The argument at `i` when it holds a T; null for a missing or other one.
template <class T>
const T* Arg(const TBEventArgs& args, size_t i) {
  return i < args.size() ? std::any_cast<T>(&args[i]) : nullptr;
}

void Raise(const char* tag, std::any arg) {
  if (TBEventManager* events = TBEventManager::SP()) events->ExecuteEvent(tag, {std::move(arg)});
}

void SetShown(const engine::Ref<Tamber::TBButtonScale>& button, bool shown) {
  if (Tamber::TBButtonScale* b = button.Get()) b->gameObject()->SetActive(shown);
}

void SetClickable(const engine::Ref<Tamber::TBButtonScale>& button, bool enabled) {
  if (Tamber::TBButtonScale* b = button.Get()) b->SetEnabled(enabled);
}

void OnClick(const engine::Ref<Tamber::TBButtonScale>& button, std::function<void()> handler) {
  if (Tamber::TBButtonScale* b = button.Get()) b->onClick.AddListener(std::move(handler));
}

}  // namespace

void GameUICtrl::created() {
  m_VisbleTag = 0;
  TBEventManager* events = TBEventManager::SP();
  const auto listen = [this, events](const char* tag,
                                     void (GameUICtrl::*handler)(const std::string&, const TBEventArgs&)) {
    events->AddEvent(
        tag, [this, handler](const std::string& t, const TBEventArgs& args) { (this->*handler)(t, args); },
        this);
  };
  listen(LWEvent::LWUI_GameUI_UpdateStageBtn, &GameUICtrl::onUpdateStageBtn);
  listen(LWEvent::LWUI_GameUI_UpdateTipBtn, &GameUICtrl::onUpdateTipBtn);
  listen(LWEvent::LWUI_GameUI_VisbleStageBtnBox, &GameUICtrl::onVisbleStageBtnBox);
  listen(LWEvent::LWUI_GameUI_AddChild, &GameUICtrl::onAddChild);
  listen(LWEvent::GameTouchBan, &GameUICtrl::onGameTouchBan);

  LWHelpUtils::SetItemDragLayer(dynamic_cast<engine::RectTransform*>(m_view->transform()));

  OnClick(m_view->PreStageBtn, [this] { onClickPreStage(); });
  OnClick(m_view->NextStageBtn, [this] { onClickNextStage(); });
  OnClick(m_view->TipBtn, [this] { onClickTipBtn(); });
  OnClick(m_view->MenuBtn, [this] { onClickMenuBtn(); });

  onUpdateTipBtn(LWEvent::LWUI_GameUI_UpdateTipBtn, {});
}

void GameUICtrl::destoryed() {
  LWHelpUtils::SetItemDragLayer(nullptr);
  // The UI manager may outlive the event manager at shutdown.
  if (TBEventManager* events = TBEventManager::SP()) events->RemoveAllEvent(this);
}

void GameUICtrl::onUpdateStageBtn(const std::string&, const TBEventArgs& args) {
  const int* mode = Arg<int>(args, 0);
  if (!mode) return;
  // 0 first stage, 1 a middle one, 2 the last; anything else (-1) a single stage.
  SetShown(m_view->PreStageBtn, *mode == 1 || *mode == 2);
  SetShown(m_view->NextStageBtn, *mode == 0 || *mode == 1);
}

void GameUICtrl::onUpdateTipBtn(const std::string&, const TBEventArgs&) {
  const LevelVo* level = LevelManager::SP()->CurLevelVo();
  if (!level) return;
  const std::optional<UserLevelData> data = LWUserDataManager::SP()->GetLevelData(level->ID);
  if (!data || !(data->IsAnswer || data->IsTip)) return;
  if (Tamber::TBButtonScale* tip = m_view->TipBtn.Get())
    if (auto* image = tip->gameObject()->GetComponent<engine::Image>()) image->SetSprite(m_view->TipLight);
}

void GameUICtrl::onVisbleStageBtnBox(const std::string&, const TBEventArgs& args) {
  const bool* visible = Arg<bool>(args, 0);
  const int* mask = Arg<int>(args, 1);
  if (visible && mask) onVisbleStageBtnBox(*visible, *mask);
}

void GameUICtrl::onVisbleStageBtnBox(bool visible, int mask) {
  m_VisbleTag = visible ? (m_VisbleTag & ~mask) : (m_VisbleTag | mask);
  if (engine::GameObject* box = m_view->StageBtnBox.Get()) box->SetActive(m_VisbleTag == 0);
}

void GameUICtrl::onAddChild(const std::string&, const TBEventArgs& args) {
  Tamber::TBUIBaseView* const* child = Arg<Tamber::TBUIBaseView*>(args, 0);
  ENGINE_ASSERT(child && *child, "LWUI_GameUI_AddChild carries the panel's Tamber::TBUIBaseView*");
  if (!child || !*child) return;
  // Its local placement from its own resource applies under the HUD.
  (*child)->transform()->SetParent(m_view->transform(), false);
}

void GameUICtrl::onGameTouchBan(const std::string&, const TBEventArgs& args) {
  const bool* enabled = Arg<bool>(args, 0);
  if (!enabled) return;
  SetClickable(m_view->NextStageBtn, *enabled);
  SetClickable(m_view->PreStageBtn, *enabled);
}

void GameUICtrl::onClickPreStage() { changeStage(-1); }

void GameUICtrl::onClickNextStage() { changeStage(1); }

void GameUICtrl::changeStage(int step) {
  // The box stays away while the camera moves; the transition brings it back.
  onVisbleStageBtnBox(false, LWHelpUtils::StageVisbleBox_Switch_Mask);
  Raise(LWEvent::ChangeStage, step);
}

void GameUICtrl::onClickTipBtn() {
  if (!m_RewardHandler)
    m_RewardHandler = [this](const std::string& tag, const TBEventArgs& args) {
      onRewardedVideoOver(tag, args);
    };
  AdsUtils::SP()->ShowRewardedVideo(m_RewardHandler);
}

void GameUICtrl::onRewardedVideoOver(const std::string&, const TBEventArgs& args) {
  const bool* watched = Arg<bool>(args, 0);
  // A reward that arrives after the level's HUD went away opens nothing.
  if (watched && *watched && IsUILoaded()) Raise(Tamber::TBUIEvent::UIShow, LWUIConfig::TipPanel);
}

void GameUICtrl::onClickMenuBtn() { Raise(Tamber::TBUIEvent::UIShow, LWUIConfig::SetUpPanel); }

}  // namespace lockwise
