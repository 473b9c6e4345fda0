/*
 * Request notes the asking view and level, then starts the video. When it ends, onVideoOver frees
 * the request and, if the video was watched, hands the noted level to the grant.
 */
#include "screens/tips/HintVideo.h"

#include "framework/ui/TBUIBaseCtrl.h"
#include "framework/ui/TBUIBaseView.h"
#include "screens/common/PanelEvents.h"
#include "services/gameads/AdsUtils.h"

namespace lockwise {

HintVideo::HintVideo(const Tamber::TBUIBaseCtrl& panel, Grant grant)
    : m_panel(panel), m_grant(std::move(grant)) {}

bool HintVideo::waiting() const { return m_requested && AdsUtils::SP()->IsWaiting(); }

void HintVideo::Request(Tamber::TBUIBaseView* asker, std::string levelID) {
  // Leaves before the fields are overwritten, so the running video keeps its own level.
  if (waiting()) return;
  m_asker = asker;
  m_levelID = std::move(levelID);
  m_requested = true;
  if (!m_Handler)
    m_Handler = [this](const std::string& tag, const Tamber::TBEventArgs& args) { onVideoOver(tag, args); };
  AdsUtils::SP()->ShowRewardedVideo(m_Handler);
}

void HintVideo::onVideoOver(const std::string&, const Tamber::TBEventArgs& args) {
  m_requested = false;
  const bool* watched = EventArg<bool>(args, 0);
  // A missing argument counts as not watched.
  if (!watched || !*watched) return;
  m_grant(m_levelID, m_panel.CompareView(m_asker.Get()));
}

}  // namespace lockwise
