#pragma once
// Finding a variable of another machine for the get/set variable actions.

#include <string_view>

namespace engine {

class FsmStateAction;
class FsmOwnerDefault;
class FsmVariable;

namespace fsmaccess {

// The variable, or null after logging why (when `warn`).
FsmVariable* FindMachineVariable(const FsmStateAction& action, const FsmOwnerDefault& target,
                                 std::string_view fsmName, std::string_view variable, bool warn);
void WarnType(const FsmStateAction& action, const FsmVariable& to, const FsmVariable& from);

}  // namespace fsmaccess
}  // namespace engine
