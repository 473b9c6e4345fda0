/*
 * Prepares the content without creating an engine, checks it from the default first scene and
 * prints the findings to stdout, while a failed preparation goes to stderr.
 */
#include <cstdio>

#include "app/Boot.h"
#include "app/Commands.h"
#include "lockwise/lint/Lint.h"

namespace lockwise::app {

int RunLint(const LintArgs& args) {
  std::string error;
  if (!PrepareContent(args.resources, error)) {
    std::fprintf(stderr, "lockwise: %s\n", error.c_str());
    return 1;
  }
  const lint::LintReport report = lint::LintResources(DefaultFirstScene());
  for (const std::string& line : report.lines()) std::printf("%s\n", line.c_str());
  return report.HasErrors() ? 1 : 0;
}

}  // namespace lockwise::app
