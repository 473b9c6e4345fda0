#pragma once

namespace lockwise {

// Registers the tip and answer panels' views and offers their controllers to
// the launch under LWUIConfig::TipPanel and AnswerPanel.
void RegisterTipsTypes();

}  // namespace lockwise
