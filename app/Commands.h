#pragma once
// The sub-commands; each returns the process exit code: 0, or 1 on a failure.

#include "app/CommandLine.h"

namespace lockwise::app {

int RunPlay(const RunArgs& run);
int RunShot(RunArgs run);  // renders run.scene to run.out
int RunSaveDecode(const SaveArgs& save);
int RunSaveEncode(const SaveArgs& save);
int RunLint(const LintArgs& lint);  // 1 when the content has an error
int RunGraph(const GraphArgs& graph);
int RunSolve(const SolveArgs& solve);  // 1 when the level cannot be won or has a finding

}  // namespace lockwise::app
