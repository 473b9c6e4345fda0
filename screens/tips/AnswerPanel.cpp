/*
 * Shows the answer panel through the helper shared with the tip panel.
 */
#include "screens/tips/AnswerPanel.h"

#include "screens/common/InLevelPanel.h"

namespace lockwise {

void AnswerPanel::Show() { ShowInLevel(*this); }

}  // namespace lockwise
