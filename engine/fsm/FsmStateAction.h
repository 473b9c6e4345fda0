#pragma once
// Base of state-machine actions. An action belongs to one state of one
// machine; its public parameters are registered fields:
//
//   class Blink : public FsmStateAction {
//    public:
//     FsmOwnerDefault gameObject;
//     FsmFloat period = 0.5f;
//     FsmEvent done;
//     void OnEnter() override { ...; Finish(); }
//   };
//   RegisterAction<Blink, FsmStateAction>("Blink")
//       .Field("gameObject", &Blink::gameObject).Field("period", &Blink::period)
//       .Field("done", &Blink::done);          // include "engine/fsm/FsmTypeBuilder.h"
//
// Hooks, all called by the machine on the main thread:
//   Reset     when the action is created, before content sets its parameters
//   Awake     once, when the machine prepares its actions (bindings resolved)
//   OnEnter   the state is entered (actions in order)
//   OnUpdate  every frame while the state is active and the action not finished
//   OnExit    the state is left (finished actions too)
//   Disarm    the machine is restored from a snapshot and leaves this state
//             without running exit hooks: drop what OnEnter set up to last
//             while the state is active (subscriptions), nothing else
//   Rearm     the machine is restored into this state without running enter
//             hooks: take that up again, without OnEnter's one-off effects
//   OnEvent   an event reached the machine while the state is active and the
//             action is not finished; return true to consume it, so that no
//             transition follows it
// Events sent from inside a hook are queued and handled after the hook's
// transition or update pass, never recursively.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Status.h"
#include "engine/fsm/FsmParams.h"

namespace engine {

class Fsm;
class FsmState;
class GameObject;

namespace detail {
struct FsmBinding {
  FsmParamBase* param = nullptr;
  std::optional<FsmVarType> type;  // none: a variable of any type
  std::string where;               // the parameter's path, for messages
};
struct FsmEventUse {
  const FsmEvent* event = nullptr;
  std::string where;
};
struct FsmActionAccess;
}  // namespace detail

class FsmStateAction : public Object {
 public:
  FsmStateAction();
  ~FsmStateAction() override;

  virtual void Reset() {}
  virtual void Awake() {}
  virtual void OnEnter() {}
  virtual void OnUpdate() {}
  virtual void OnExit() {}
  virtual bool OnEvent(FsmEventId /*event*/) { return false; }
  virtual void Disarm() {}
  virtual void Rearm() {}
  // Content checks beyond bindings and event names, run when the scene loads
  // (Fsm() is set). Return an error saying what is wrong with the parameters.
  virtual Status Validate() const { return Status::Ok(); }

  // Declares the action done: it gets no more updates or events; once every
  // action of the state is done the machine sends "FINISHED".
  void Finish();
  bool finished() const { return m_finished; }
  // True while its state is the active state of its machine.
  bool active() const;

  engine::Fsm* Fsm() const { return m_fsm; }
  GameObject* Owner() const;
  FsmState* State() const { return m_state; }

  // The owner or the given object.
  GameObject* Resolve(const FsmOwnerDefault& target) const { return target.Resolve(Owner()); }
  // Sends to the own machine; none sends nothing.
  void SendEvent(const FsmEvent& event) const;
  void SendEvent(const FsmEventTarget& target, const FsmEvent& event) const;

  // Binds a parameter to a variable from code; resolved (and its type
  // checked) when the machine prepares.
  template <class P>
  void Bind(P& param, std::string variable, bool global = false) {
    std::optional<FsmVarType> type;
    if constexpr (requires { P::kVarType; }) type = P::kVarType;
    BindParam(param, std::move(variable), global, type);
  }

  // The parameter bindings and event names content gave this action.
  const std::vector<detail::FsmBinding>& bindings() const { return m_bindings; }
  const std::vector<detail::FsmEventUse>& eventUses() const { return m_eventUses; }

 private:
  friend class engine::Fsm;
  friend struct detail::FsmActionAccess;
  void BindParam(FsmParamBase& param, std::string variable, bool global, std::optional<FsmVarType> type);

  engine::Fsm* m_fsm = nullptr;
  FsmState* m_state = nullptr;
  std::vector<detail::FsmBinding> m_bindings;
  std::vector<detail::FsmEventUse> m_eventUses;
  bool m_finished = false;
  bool m_awoken = false;
};

}  // namespace engine
