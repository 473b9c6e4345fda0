#pragma once

namespace engine {

// Registers the stock action library (Resources/Docs/FsmActions.md lists them).
void RegisterStockActions();

}  // namespace engine
