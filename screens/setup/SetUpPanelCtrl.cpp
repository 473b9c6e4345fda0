/*
 * Runs the in-level settings: each showing loads the stored volume, and each slider move is turned
 * into a whole number that goes to the audio manager, the indicator and the stored progress.
 * m_soundDirty links the two: a move sets it, saveIfDirty tests it and the next showing clears it.
 * Replay and home go through LevelManager, the answer button through TipVideo.
 */
#include "screens/setup/SetUpPanelCtrl.h"

#include <algorithm>
#include <optional>

#include "engine/core/RectTransform.h"
#include "engine/ui/Slider.h"
#include "framework/audio/TBAudioManager.h"
#include "framework/schedule/TBExecuteMgr.h"
#include "lockwise/level/LevelManager.h"
#include "lockwise/level/LevelToInt.h"
#include "lockwise/progress/LWExecuteTag.h"
#include "lockwise/progress/LWUserDataManager.h"
#include "lockwise/shared/KRInstance.h"
#include "screens/common/ButtonSounds.h"
#include "screens/common/InLevelPanel.h"
#include "screens/common/PanelButtons.h"
#include "widgets/buttons/TBButtonToggle.h"

namespace lockwise {

namespace {

void SetSoundOffLook(const engine::Ref<Tamber::TBButtonToggle>& toggle, bool off) {
  if (Tamber::TBButtonToggle* t = toggle.Get()) t->SetIsDisable(off);
}

}  // namespace

void SetUpPanelCtrl::created() {
  PlayButtonSounds(*m_view->gameObject());
  if (engine::Slider* slider = m_view->SoundSlider.Get())
    slider->onValueChanged().AddListener([this](float num) { onSoundValueChanged(num); });
  OnClick(m_view->ReplayBtn, [this] { onClickReplay(); });
  OnClick(m_view->HomeBtn, [this] { onClickHome(); });
  OnClick(m_view->AnswerBtn, [this] { onClickAnswer(); });
}

void SetUpPanelCtrl::showed() {
  m_soundDirty = false;
  const LWUserDataManager* progress = LWUserDataManager::SP();
  // The stored flag is true when sound is off, since onSoundValueChanged sets it for a volume
  // below 1, so it is passed on without negation.
  SetSoundOffLook(m_view->SoundToggle, progress->IsSound());
  // Showing the stored value changes nothing stored.
  if (engine::Slider* slider = m_view->SoundSlider.Get())
    slider->SetValueWithoutNotify(static_cast<float>(progress->SoundVolume()) / 100.0f);
  PopOpen(m_view->Box);
}

void SetUpPanelCtrl::hided() { saveIfDirty(); }

void SetUpPanelCtrl::destoryed() { saveIfDirty(); }

void SetUpPanelCtrl::onSoundValueChanged(float num) {
  m_soundDirty = true;
  // The cast drops the fraction before the clamp: a slider at 0.759 gives 75, and one at 0.005
  // gives 0.
  m_volume = std::clamp(static_cast<int>(num * 100.0f), LWUserDataManager::kMinVolume,
                        LWUserDataManager::kMaxVolume);
  if (Tamber::TBAudioManager* audio = Tamber::TBAudioManager::SP()) audio->SetMusicVolume(m_volume);
  SetSoundOffLook(m_view->SoundToggle, m_volume <= 0);
  LWUserDataManager* progress = LWUserDataManager::SP();
  progress->SetSoundVolume(m_volume);
  progress->SetIsSound(m_volume < 1);
  saveIfDirty();
}

// Leaves m_soundDirty set, so after one change the hide and the destruction each ask for the save
// again.
void SetUpPanelCtrl::saveIfDirty() const {
  if (!m_soundDirty) return;
  // Coalesced: a drag costs one write per frame at most. At shutdown the
  // view can go after the execute manager, whose fresh instance has no tags.
  Tamber::TBExecuteMgr* execute = Tamber::TBExecuteMgr::SP();
  if (execute->total() > LWExecuteTag::SaveUserData) execute->ExecuteHandler(LWExecuteTag::SaveUserData);
}

// The page is stored before the scene change is asked for, so the book finds it when it starts.
// Without a level or a number for its ID, curLevel stays as it was.
void SetUpPanelCtrl::onClickHome() {
  if (const LevelVo* level = LevelManager::SP()->CurLevelVo())
    if (const std::optional<int> number = LevelToInt::onLevelToInt(level->ID))
      KRInstance::SP()->curLevel = *number;
  LevelManager::SP()->BackLevelScene();
}

void SetUpPanelCtrl::onClickReplay() { LevelManager::SP()->ResetLevel(); }

void SetUpPanelCtrl::onClickAnswer() { m_TipVideo.Request(m_view.Get()); }

}  // namespace lockwise
