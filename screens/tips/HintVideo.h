#pragma once
// One kind of help bought in the tip panel with a rewarded video. The level
// that asked is kept with the request: a video watched to the end always
// records its help for that level, even when the panel went away meanwhile
// (a scene load); `viewAlive` tells the grant whether the view that asked is
// still the panel's. A second tap while its video runs asks for nothing, so
// the same help is never charged twice. The completion handler is made on
// the first request and kept for the run.

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "framework/events/TBEventEntry.h"

namespace Tamber {
class TBUIBaseCtrl;
class TBUIBaseView;
}  // namespace Tamber

namespace lockwise {

class HintVideo {
 public:
  using Grant = std::function<void(const std::string& levelID, bool viewAlive)>;

  HintVideo(const Tamber::TBUIBaseCtrl& panel, Grant grant);

  void Request(Tamber::TBUIBaseView* asker, std::string levelID);

 private:
  bool waiting() const;
  void onVideoOver(const std::string& tag, const Tamber::TBEventArgs& args);

  const Tamber::TBUIBaseCtrl& m_panel;
  Grant m_grant;
  engine::Ref<Tamber::TBUIBaseView> m_asker;
  std::string m_levelID;
  bool m_requested = false;
  Tamber::TBEventHandler m_Handler;
};

}  // namespace lockwise
