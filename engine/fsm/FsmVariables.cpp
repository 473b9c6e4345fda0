/*
 * Searches its variables in insertion order and appends one only when its name is not found, so
 * Add never makes a second of that name.
 */
#include "engine/fsm/FsmVariables.h"

namespace engine {

FsmVariable* FsmVariables::Find(std::string_view name) const {
  for (const auto& v : m_vars)
    if (v->name() == name) return v.get();
  return nullptr;
}

FsmVariable* FsmVariables::Find(std::string_view name, FsmVarType type) const {
  FsmVariable* v = Find(name);
  return v && v->type() == type ? v : nullptr;
}

FsmVariable* FsmVariables::Add(std::string name, FsmVarType type) {
  if (FsmVariable* existing = Find(name)) return existing->type() == type ? existing : nullptr;
  m_vars.push_back(std::make_unique<FsmVariable>(std::move(name), type));
  // The pointer stays valid through later Adds, until Clear or destruction.
  return m_vars.back().get();
}

}  // namespace engine
