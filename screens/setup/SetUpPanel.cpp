/*
 * Sends showing through the in-level helper in place of the base view's Show.
 */
#include "screens/setup/SetUpPanel.h"

#include "screens/common/InLevelPanel.h"

namespace lockwise {

void SetUpPanel::Show() { ShowInLevel(*this); }

}  // namespace lockwise
