#pragma once
// Loader internals: while the parameters of one action load or are copied,
// they note their variable bindings and event names on that action, so that
// the machine can check and resolve them later.

#include <optional>
#include <string>

#include "engine/core/Status.h"
#include "engine/fsm/FsmStateAction.h"

namespace engine {

class LoadContext;

namespace detail {

struct FsmActionAccess {
  static std::vector<FsmBinding>& Bindings(FsmStateAction& a) { return a.m_bindings; }
  static std::vector<FsmEventUse>& EventUses(FsmStateAction& a) { return a.m_eventUses; }
  static void Attach(FsmStateAction& a, Fsm* fsm, FsmState* state) {
    a.m_fsm = fsm;
    a.m_state = state;
  }
};

class FsmLoadScope {
 public:
  // `source`: the action being copied into `target`, if any.
  explicit FsmLoadScope(FsmStateAction& target, const FsmStateAction* source = nullptr);
  ~FsmLoadScope();
  FsmLoadScope(const FsmLoadScope&) = delete;
  FsmLoadScope& operator=(const FsmLoadScope&) = delete;

  static FsmLoadScope* Current();

  FsmStateAction& target;
  const FsmStateAction* source;

 private:
  FsmLoadScope* m_previous;
};

// Notes a binding read from content; an error outside an action.
Status NoteBinding(FsmParamBase& param, std::optional<FsmVarType> type, LoadContext& ctx);
// Notes a copied binding (keeps the source's message path).
void NoteCopiedBinding(FsmParamBase& param, const FsmParamBase& source, std::optional<FsmVarType> type);
void NoteEventUse(const FsmEvent& event, const std::string& where);
void NoteCopiedEventUse(const FsmEvent& event, const FsmEvent& source);

}  // namespace detail
}  // namespace engine
