#pragma once
// An ordered set of named variables. Variables are held by pointer so that
// parameters bound to them stay valid while more are added.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/fsm/FsmVariable.h"

namespace engine {

class FsmVariables {
 public:
  FsmVariable* Find(std::string_view name) const;
  // Null when there is none of that name or it has another type.
  FsmVariable* Find(std::string_view name, FsmVarType type) const;
  // Adds a variable; an existing one of the same name is returned instead
  // when its type matches, else null.
  FsmVariable* Add(std::string name, FsmVarType type);

  size_t size() const { return m_vars.size(); }
  bool empty() const { return m_vars.empty(); }
  FsmVariable& operator[](size_t i) const { return *m_vars[i]; }
  void Clear() { m_vars.clear(); }

 private:
  std::vector<std::unique_ptr<FsmVariable>> m_vars;
};

}  // namespace engine
