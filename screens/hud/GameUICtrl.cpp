/*
 * Connects the HUD's buttons and the framework's HUD events to the view. created subscribes the
 * handlers and hooks up the clicks, and destoryed takes the subscriptions and the drag layer back.
 * The arrow box is governed by m_VisbleTag, which both outside events and changeStage alter
 * through the same helper, so one source cannot show the box while another still hides it.
 */
#include "screens/hud/GameUICtrl.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "framework/events/TBEventManager.h"
#include "framework/ui/TBUIEvent.h"
#include "lockwise/fsm/LWEvent.h"
#include "lockwise/fsm/LWHelpUtils.h"
#include "lockwise/level/LevelManager.h"
#include "lockwise/progress/LWUserDataManager.h"
#include "lockwise/shared/LWUIConfig.h"
#include "screens/common/ButtonSounds.h"
#include "screens/common/PanelButtons.h"
#include "screens/common/PanelEvents.h"
#include "widgets/buttons/TBButtonScale.h"

namespace lockwise {

namespace {

using Tamber::TBEventArgs;

void SetShown(const engine::Ref<Tamber::TBButtonScale>& button, bool shown) {
  if (Tamber::TBButtonScale* b = button.Get()) b->gameObject()->SetActive(shown);
}

// Changes whether the button is enabled and leaves its object active, unlike SetShown, which
// switches the whole object.
void SetClickable(const engine::Ref<Tamber::TBButtonScale>& button, bool enabled) {
  if (Tamber::TBButtonScale* b = button.Get()) b->SetEnabled(enabled);
}

}  // namespace

void GameUICtrl::created() {
  PlayButtonSounds(*m_view->gameObject());
  m_VisbleTag = 0;
  ListenEvent(this, LWEvent::LWUI_GameUI_UpdateStageBtn, &GameUICtrl::onUpdateStageBtn);
  ListenEvent(this, LWEvent::LWUI_GameUI_UpdateTipBtn, &GameUICtrl::onUpdateTipBtn);
  ListenEvent(this, LWEvent::LWUI_GameUI_VisbleStageBtnBox, &GameUICtrl::onVisbleStageBtnBox);
  ListenEvent(this, LWEvent::LWUI_GameUI_AddChild, &GameUICtrl::onAddChild);
  ListenEvent(this, LWEvent::GameTouchBan, &GameUICtrl::onGameTouchBan);

  LWHelpUtils::SetItemDragLayer(dynamic_cast<engine::RectTransform*>(m_view->transform()));

  OnClick(m_view->PreStageBtn, [this] { onClickPreStage(); });
  OnClick(m_view->NextStageBtn, [this] { onClickNextStage(); });
  OnClick(m_view->TipBtn, [this] { onClickTipBtn(); });
  OnClick(m_view->MenuBtn, [this] { onClickMenuBtn(); });

  // Called by hand once, because the hint may have been earned before this view existed and no
  // event would then announce it.
  onUpdateTipBtn(LWEvent::LWUI_GameUI_UpdateTipBtn, {});
}

void GameUICtrl::destoryed() {
  // The drag layer was this view's own rectangle, so the helper must not keep it after the view is
  // gone.
  LWHelpUtils::SetItemDragLayer(nullptr);
  // The UI manager may outlive the event manager at shutdown.
  if (Tamber::TBEventManager* events = Tamber::TBEventManager::SP()) events->RemoveAllEvent(this);
}

void GameUICtrl::onUpdateStageBtn(const std::string&, const TBEventArgs& args) {
  const int* mode = EventArg<int>(args, 0);
  // An event without a usable stage mode leaves both arrows as they were.
  if (!mode) return;
  // 0 first stage, 1 a middle one, 2 the last; anything else (-1) a single stage.
  SetShown(m_view->PreStageBtn, *mode == 1 || *mode == 2);
  SetShown(m_view->NextStageBtn, *mode == 0 || *mode == 1);
}

void GameUICtrl::onUpdateTipBtn(const std::string&, const TBEventArgs&) {
  const LevelVo* level = LevelManager::SP()->CurLevelVo();
  if (!level) return;
  const std::optional<UserLevelData> data = LWUserDataManager::SP()->GetLevelData(level->ID);
  // Either an unlocked answer or an unlocked tip lights the button. Nothing here puts the unlit
  // picture back.
  if (!data || !(data->IsAnswer || data->IsTip)) return;
  if (Tamber::TBButtonScale* tip = m_view->TipBtn.Get())
    if (auto* image = tip->gameObject()->GetComponent<engine::Image>()) image->SetSprite(m_view->TipLight);
}

void GameUICtrl::onVisbleStageBtnBox(const std::string&, const TBEventArgs& args) {
  const bool* visible = EventArg<bool>(args, 0);
  const int* mask = EventArg<int>(args, 1);
  // Both arguments are needed; an incomplete event changes no bit.
  if (visible && mask) onVisbleStageBtnBox(*visible, *mask);
}

void GameUICtrl::onVisbleStageBtnBox(bool visible, int mask) {
  // Each reason owns its bits. Hiding with masks 1 and 2 gives 3; showing with mask 1 leaves 2, so
  // the box stays hidden until mask 2 is shown as well. Hiding twice for the same reason needs
  // just one show.
  m_VisbleTag = visible ? (m_VisbleTag & ~mask) : (m_VisbleTag | mask);
  if (engine::GameObject* box = m_view->StageBtnBox.Get()) box->SetActive(m_VisbleTag == 0);
}

void GameUICtrl::onAddChild(const std::string&, const TBEventArgs& args) {
  AdoptAnnouncedPanel(args, m_view->transform());
}

void GameUICtrl::onGameTouchBan(const std::string&, const TBEventArgs& args) {
  // True means the arrows can be used and false bans them, despite the event's name.
  const bool* enabled = EventArg<bool>(args, 0);
  if (!enabled) return;
  SetClickable(m_view->NextStageBtn, *enabled);
  SetClickable(m_view->PreStageBtn, *enabled);
}

void GameUICtrl::onClickPreStage() { changeStage(-1); }

void GameUICtrl::onClickNextStage() { changeStage(1); }

void GameUICtrl::changeStage(int step) {
  // The box stays away while the camera moves; the transition brings it back.
  onVisbleStageBtnBox(false, LWHelpUtils::StageVisbleBox_Switch_Mask);
  // Raised after the box is hidden, so a listener that shows the box again while handling the
  // event has the last word.
  RaiseEvent(LWEvent::ChangeStage, step);
}

void GameUICtrl::onClickTipBtn() { m_TipVideo.Request(m_view.Get()); }

void GameUICtrl::onClickMenuBtn() { RaiseEvent(Tamber::TBUIEvent::UIShow, LWUIConfig::SetUpPanel); }

}  // namespace lockwise
