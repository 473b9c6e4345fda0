/*
 * Runs the title screen's scene buttons and sound switch. Start brings the switch in line with the
 * stored choice and then begins listening to it, and OnDestroy ends the listening. A tap on the
 * switch updates the stored choice, the audio volumes and the stored volume together before a save
 * is requested.
 */
#include "screens/welcome/Welcome.h"

#include <array>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneAsset.h"
#include "framework/audio/TBAudioManager.h"
#include "framework/director/TBDirector.h"
#include "framework/schedule/TBExecuteMgr.h"
#include "lockwise/level/LevelManager.h"
#include "lockwise/progress/LWExecuteTag.h"
#include "lockwise/progress/LWUserDataManager.h"
#include "screens/common/ButtonSounds.h"
#include "services/gameads/LWADSManager.h"
#include "widgets/buttons/TBButtonToggle.h"

namespace lockwise {

namespace {

// Does nothing when there is no director to load the scene.
void Load(const char* scene) {
  if (Tamber::TBDirector* director = Tamber::TBDirector::SP()) director->LoadScene(scene);
}

// Looks only for the scene asset's own extension, so another resource of the same name does not
// count as the scene.
bool SceneShipped(std::string_view name) {
  constexpr std::array<std::string_view, 1> extensions{engine::SceneAsset::kExtension};
  return engine::Resources::Exists(engine::SceneAsset::ResourcePathOf(name), extensions);
}

}  // namespace

void Welcome::Start() {
  LWADSManager::HideBanner(LWADSManager::BannerAdsID);
  PlayButtonSounds(*gameObject());
  if (engine::GameObject* open = m_OpenBtn.Get()) open->SetActive(SceneShipped(kOpenScene));
  if (Tamber::TBButtonToggle* toggle = m_SoundToggle.Get()) {
    // Showing the stored choice stores nothing.
    toggle->SetIsDisable(LWUserDataManager::SP()->IsSound());
    m_soundListener = toggle->onClick.AddListener([this](bool b) { onClickSound(b); });
  }
}

void Welcome::OnDestroy() {
  // The listener captures this, so it must not outlive the component. An id of 0 means Start added
  // none.
  if (Tamber::TBButtonToggle* toggle = m_SoundToggle.Get(); toggle && m_soundListener)
    toggle->onClick.RemoveListener(m_soundListener);
}

void Welcome::onClickSound(bool b) {
  LWUserDataManager* progress = LWUserDataManager::SP();
  // Despite its name, the stored IsSound flag is true when sound is off: b true gives volume 0 and
  // b false gives 60. Start passes the flag to SetIsDisable in the same sense.
  progress->SetIsSound(b);
  const int volume = b ? 0 : kSoundOnVolume;
  if (Tamber::TBAudioManager* audio = Tamber::TBAudioManager::SP()) {
    audio->SetMusicVolume(volume);
    audio->SetSoundVolume(volume);
  }
  // Stored even when there is no audio manager, so the choice does not depend on audio being
  // available.
  progress->SetSoundVolume(volume);
  // Coalesced: any number of taps in a frame cost one write, in the next
  // pass of the execute manager.
  Tamber::TBExecuteMgr* execute = Tamber::TBExecuteMgr::SP();
  // The tag is used as a position among the manager's handlers, so the total must exceed it; a tag
  // of 3 would need at least 4 handlers. Otherwise no save is requested.
  if (execute->total() > LWExecuteTag::SaveUserData) execute->ExecuteHandler(LWExecuteTag::SaveUserData);
}

void Welcome::ClickStart() { Load(LevelManager::kLevelSelectScene); }

void Welcome::ClickOpen() { Load(kOpenScene); }

}  // namespace lockwise
