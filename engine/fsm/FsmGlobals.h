#pragma once
// The project's global state-machine variables, declared in
// Resources/FsmGlobals.json:
//
//   { "variables": [ { "name": "LWGlobalCurStage", "type": "int", "value": 0 } ] }
//
// Variables are never removed once declared, so parameters bound to them stay
// valid for the whole run.

#include <string>
#include <string_view>

#include "engine/core/Status.h"
#include "engine/fsm/FsmVariables.h"

namespace engine {

class FsmGlobals {
 public:
  static constexpr std::string_view kResourcePath = "FsmGlobals";

  static FsmGlobals& Get();

  // Reads the file on first call (no file: no globals), and again when the
  // resource root changed since; otherwise returns the last result.
  Status EnsureLoaded();
  // Reads the file again: new variables are added, listed ones get their
  // declared values back.
  Status Reload();

  FsmVariable* Find(std::string_view name);
  FsmVariable* Find(std::string_view name, FsmVarType type);
  // Declares a global from code; null when the name exists with another type.
  FsmVariable* Declare(std::string name, FsmVarType type);
  // Every global back to its declared value (tests, a new game).
  void ResetValues();

  const FsmVariables& variables() const { return m_vars; }

 private:
  FsmGlobals() = default;
  Status Read();

  FsmVariables m_vars;
  FsmVariables m_declared;  // declared values, for ResetValues
  bool m_loaded = false;
  std::string m_loadedRoot;
  Status m_loadStatus;
};

}  // namespace engine
