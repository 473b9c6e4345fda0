#include "framework/ui/TBUILink.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "framework/ui/TBUIBaseCtrl.h"
#include "framework/ui/TBUIMananger.h"

namespace Tamber {

void TBUILink::Awake() {
  TBUIBaseCtrl* ctrl = TBUIMananger::SP()->GetUICtrl(UIID);
  if (!ctrl) {
    // The panel keeps working as a plain scene object.
    engine::log::Warn("TBUILink on '" + gameObject()->name() + "': no controller registered under UI id " +
                      std::to_string(UIID));
    return;
  }
  ctrl->Link(gameObject());
}

}  // namespace Tamber
