/*
 * Opens the tip panel either at once, when the level's saved data marks the answer as owned, or
 * after a rewarded video reports true. Request remembers the asker, onVideoOver compares it with
 * the view the panel has by then, and both paths end in grant().
 */
#include "screens/common/TipVideo.h"

#include <optional>

#include "framework/ui/TBUIBaseCtrl.h"
#include "framework/ui/TBUIBaseView.h"
#include "framework/ui/TBUIEvent.h"
#include "lockwise/level/LevelManager.h"
#include "lockwise/progress/LWUserDataManager.h"
#include "lockwise/shared/LWUIConfig.h"
#include "screens/common/PanelEvents.h"
#include "services/gameads/AdsUtils.h"

namespace lockwise {

TipVideo::TipVideo(const Tamber::TBUIBaseCtrl& panel, std::function<void()> granted)
    : m_panel(panel), m_granted(std::move(granted)) {}

namespace {

// The answer of the current level was paid for already.
bool AnswerBought() {
  const LevelVo* level = LevelManager::SP()->CurLevelVo();
  const std::optional<UserLevelData> data =
      level ? LWUserDataManager::SP()->GetLevelData(level->ID) : std::nullopt;
  // With no current level or no saved data the optional is empty, which counts as not bought.
  return data && data->IsAnswer;
}

}  // namespace

void TipVideo::Request(Tamber::TBUIBaseView* asker) {
  m_asker = asker;
  if (AnswerBought()) {
    grant();
    return;
  }
  // The handler captures this, so the object has to stay alive and in place while a video may
  // still report back.
  if (!m_Handler)
    m_Handler = [this](const std::string& tag, const Tamber::TBEventArgs& args) { onVideoOver(tag, args); };
  AdsUtils::SP()->ShowRewardedVideo(m_Handler);
}

void TipVideo::onVideoOver(const std::string&, const Tamber::TBEventArgs& args) {
  const bool* watched = EventArg<bool>(args, 0);
  if (!watched || !*watched) return;
  // Nothing once the view that asked went away or was replaced by another.
  if (!m_panel.CompareView(m_asker.Get())) return;
  grant();
}

void TipVideo::grant() {
  // The callback is optional, and calling an empty std::function would throw.
  if (m_granted) m_granted();
  RaiseEvent(Tamber::TBUIEvent::UIShow, LWUIConfig::TipPanel);
}

}  // namespace lockwise
