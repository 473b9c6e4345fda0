// lockwise: the game and its tools. `lockwise --help` lists the commands,
// `lockwise <command> --help` their options.

#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Commands.h"

namespace {

// Play and Shot share the `run` options; the other commands read `save`, `lint`, `graph` or
// `solve`. The result becomes the process exit status.
int Run(const lockwise::app::Invocation& inv) {
  using lockwise::app::Command;
  switch (inv.command) {
    case Command::Play:
      return lockwise::app::RunPlay(inv.run);
    case Command::Shot:
      return lockwise::app::RunShot(inv.run);
    case Command::SaveDecode:
      return lockwise::app::RunSaveDecode(inv.save);
    case Command::SaveEncode:
      return lockwise::app::RunSaveEncode(inv.save);
    case Command::Lint:
      return lockwise::app::RunLint(inv.lint);
    case Command::Graph:
      return lockwise::app::RunGraph(inv.graph);
    case Command::Solve:
      return lockwise::app::RunSolve(inv.solve);
  }
  // Reached only when the command matches no case, and reported as failure.
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  // Skips the program name: `lockwise play --headless` parses as {"play", "--headless"}.
  const lockwise::app::ParsedCommandLine parsed =
      lockwise::app::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  // Printed before the invocation check, so the parser's text appears even when no command runs.
  std::fputs(parsed.out.c_str(), stdout);
  std::fputs(parsed.err.c_str(), stderr);
  // The parser's exit code counts only here; otherwise the command's own result replaces it.
  if (!parsed.invocation) return parsed.exitCode;
  return Run(*parsed.invocation);
}
