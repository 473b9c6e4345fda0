#include "framework/ui/TBUILink.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "framework/ui/TBUIBaseCtrl.h"
#include "framework/ui/TBUIMananger.h"

namespace Tamber {

void TBUILink::Awake() {
  TBUIBaseCtrl* ctrl = TBUIMananger::SP()->GetUICtrl(UIID);
  if (!ctrl) {
    // The panel keeps working as a plain scene object.
    std::fprintf(stderr, "TBUILink on '%s': no controller registered under UI id %d\n",
                 gameObject()->name().c_str(), UIID);
    return;
  }
  ctrl->Link(gameObject());
}

}  // namespace Tamber
