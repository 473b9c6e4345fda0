#pragma once
// The rewarded video behind a panel's hint button. When the video was
// watched to the end and the panel still shows the view that asked, the
// panel's `granted` runs and the tip panel (TipPanel) opens; a video that was
// not watched, or one that ends after that view went away, opens nothing.
// Once the level's answer was bought the panel opens without a video: the
// same help is not charged again.
// The completion handler is made on the first request and kept for the run:
// each panel has one.
//
//   TipVideo m_TipVideo{*this, [] { LWADSManager::HideBanner(LWADSManager::RectAdsID); }};
//   m_TipVideo.Request(m_view.Get());

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "framework/events/TBEventEntry.h"

namespace Tamber {
class TBUIBaseCtrl;
class TBUIBaseView;
}  // namespace Tamber

namespace lockwise {

class TipVideo {
 public:
  explicit TipVideo(const Tamber::TBUIBaseCtrl& panel, std::function<void()> granted = {});

  // Asks the ads facade for a rewarded video on behalf of `asker`.
  void Request(Tamber::TBUIBaseView* asker);

 private:
  void onVideoOver(const std::string& tag, const Tamber::TBEventArgs& args);
  void grant();

  const Tamber::TBUIBaseCtrl& m_panel;
  std::function<void()> m_granted;
  engine::Ref<Tamber::TBUIBaseView> m_asker;
  Tamber::TBEventHandler m_Handler;
};

}  // namespace lockwise
