/*
 * Checks a reflected method call at load as far as constants allow, then makes the call on state
 * entry. Validate settles names and constant arguments; whatever depends on variables is left to
 * Call, which looks the method up again and logs a warning instead of failing. OnEnter finishes
 * whether or not the call was made.
 */
#include "engine/fsm/actions/CallMethod.h"

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/fsm/Fsm.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {
namespace {

// The variable type that carries a method's argument kind; none for no argument.
std::optional<FsmVarType> ArgType(const std::string& argKind) {
  if (argKind.empty()) return std::nullopt;
  return FsmVarTypeFromName(argKind);
}

// Types outside these four become an empty argument.
MethodArg ToArg(const FsmVariable& v) {
  switch (v.type()) {
    case FsmVarType::Int:
      return v.GetInt();
    case FsmVarType::Float:
      return v.GetFloat();
    case FsmVarType::Bool:
      return v.GetBool();
    case FsmVarType::String:
      return v.GetString();
    default:
      return {};
  }
}

}  // namespace

void CallMethod::Reset() {
  gameObject = FsmOwnerDefault::Owner();
  component = FsmString();
  method = FsmString();
  argument = FsmVar();
}

Status CallMethod::Validate() const {
  if (component.UsesVariable() || method.UsesVariable()) return Status::Ok();  // known only when it runs
  const TypeInfo* type = TypeRegistry::Get().Find(component.Value());
  if (!type || type->kind != TypeKind::Component)
    return Status::Error("unknown component type \"" + component.Value() + "\"");
  const MethodInfo* m = type->FindMethod(method.Value());
  if (!m) return Status::Error(type->name + " has no invokable method \"" + method.Value() + "\"");
  const std::optional<FsmVarType> wanted = ArgType(m->argKind);
  // No wanted type means the method takes nothing, so a supplied argument is an error.
  if (!wanted) {
    if (!argument.IsNone()) return Status::Error(type->name + "." + m->name + " takes no argument");
    return Status::Ok();
  }
  if (argument.IsNone())
    return Status::Error(type->name + "." + m->name + " takes an argument (" + m->argKind + ")");
  // Only a constant has a type to check here; a bound variable is compared in Call. The match is
  // exact: an int constant for a float method is refused.
  if (argument.mode() == FsmParamBase::Mode::Constant && argument.constant().type() != *wanted)
    return Status::Error(type->name + "." + m->name + " takes " + m->argKind + ", the argument is " +
                         std::string(FsmVarTypeName(argument.constant().type())));
  return Status::Ok();
}

void CallMethod::OnEnter() {
  if (GameObject* go = Resolve(gameObject)) Call(*go);
  Finish();
}

void CallMethod::Call(GameObject& go) const {
  const std::string target = component.Value() + "." + method.Value();
  // Null when there is no value, in which case an empty argument is passed on.
  const FsmVariable* value = argument.Get();
  const TypeInfo* type = TypeRegistry::Get().Find(component.Value());
  // An unknown type or method leaves m null, which skips the type check and leaves it to Invoke to
  // report the failure.
  const MethodInfo* m = type ? type->FindMethod(method.Value()) : nullptr;
  // A bound variable of another type than the method takes: not called.
  if (m && value && ArgType(m->argKind) && *ArgType(m->argKind) != value->type()) {
    log::Warn(Fsm()->Describe() + ": CallMethod: " + target + " takes " + m->argKind + ", the argument is " +
              std::string(FsmVarTypeName(value->type())));
    return;
  }
  // The target has the form "component.method"; a false result is logged with the object's name.
  if (!TypeRegistry::Get().Invoke(go, target, value ? ToArg(*value) : MethodArg{}))
    log::Warn(Fsm()->Describe() + ": CallMethod: '" + go.name() + "' has no " + target);
}

}  // namespace engine
