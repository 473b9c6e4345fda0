/*
 * Runs the calls bound in content, in list order, skipping those whose target is gone.
 */
#include "engine/ui/ValueEvent.h"

#include "engine/core/HookGuard.h"
#include "engine/log/Log.h"

namespace engine::detail {

void InvokePersistentCalls(const std::vector<PersistentEvent::Call>& calls, const MethodArg& dynamic) {
  // A copy: a call may change the event it came from.
  const auto copy = calls;
  for (const PersistentEvent::Call& c : copy) {
    Object* target = c.target.Get();
    if (!target) continue;
    // A monostate argument means none was fixed in content, so the event's value is passed
    // instead.
    const MethodArg& arg = std::holds_alternative<std::monostate>(c.arg) ? dynamic : c.arg;
    bool found = true;
    // found starts as true, so the error is logged only when Invoke itself returned false.
    GuardHook({target, c.method}, [&] { found = TypeRegistry::Get().Invoke(*target, c.method, arg); });
    if (!found) log::Error("ValueEvent: no method \"" + c.method + "\" on '" + target->name() + "'");
  }
}

}  // namespace engine::detail
