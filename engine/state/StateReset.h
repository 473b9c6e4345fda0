#pragma once
// One way back to the state of process start, for tests. Each subsystem or
// singleton that holds process-wide state registers its reset when it first
// creates that state; ResetAll runs the resets newest first, so state built
// on other state goes before what it was built on. The game never calls it.
//
//   engine::StateReset::Register([] { delete s_instance; s_instance = nullptr; },
//                                engine::StateReset::Keep::Once);

#include <functional>

namespace engine::StateReset {

// Once: the reset runs at the next ResetAll and is then dropped (what it
// destroyed registers again when it is created anew). Always: it stays and
// runs at every ResetAll.
enum class Keep { Once, Always };

void Register(std::function<void()> reset, Keep keep);
void ResetAll();

}  // namespace engine::StateReset
