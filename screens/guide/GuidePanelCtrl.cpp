/*
 * Stops game time after the base class's show step and restores it before the base class's hide or
 * destroy step.
 */
#include "screens/guide/GuidePanelCtrl.h"

#include "engine/time/Time.h"

namespace lockwise {

void GuidePanelCtrl::showed() {
  TBUICtrlTemplate::showed();
  engine::Time::SetTimeScale(0);
}

void GuidePanelCtrl::hided() {
  engine::Time::SetTimeScale(1);
  TBUICtrlTemplate::hided();
}

void GuidePanelCtrl::destoryed() {
  engine::Time::SetTimeScale(1);
  TBUICtrlTemplate::destoryed();
}

}  // namespace lockwise
