#include "screens/tips/AnswerPanel.h"

#include "screens/tips/InLevelPanel.h"

namespace lockwise {

void AnswerPanel::Show() { ShowInLevel(*this); }

}  // namespace lockwise
