#pragma once
// Runs another program and waits for it: found on PATH by name, started
// with an argument vector (never through a shell, so no argument is read as
// shell syntax), fed text on its standard input. Its output and errors go
// where ours go.

#include <string>
#include <vector>

#include "engine/core/Status.h"

namespace engine {

// The first executable file named `name` in the folders of `path` (a
// PATH-style list, the environment's PATH when null); empty when none.
// A name with a slash is not looked up.
std::string FindOnPath(const std::string& name, const char* path = nullptr);

// Runs `program` (a path) with `args` (argv[1...]), writes `input` to its
// standard input and waits. The exit code, or an error when it could not be
// started or was killed by a signal.
Result<int> RunProgram(const std::string& program, const std::vector<std::string>& args,
                       const std::string& input);

}  // namespace engine
