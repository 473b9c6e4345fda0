/*
 * Turns one scene into Graphviz dot text and either writes that text or has the dot program draw
 * it as SVG. PrepareContent comes first because the scene is read from the content. Each failure
 * goes through Fail, which prints it and gives exit code 1.
 */
#include <cstdio>
#include <fstream>

#include "app/Boot.h"
#include "app/Commands.h"
#include "engine/platform/Subprocess.h"
#include "lockwise/graph/SceneGraph.h"

namespace lockwise::app {
namespace {

int Fail(const std::string& message) {
  std::fprintf(stderr, "lockwise graph: %s\n", message.c_str());
  return 1;
}

}  // namespace

int RunGraph(const GraphArgs& args) {
  std::string error;
  if (!PrepareContent(args.resources, error)) return Fail(error);
  engine::Result<std::string> dot = graph::SceneDot(args.scene);
  if (!dot.ok()) return Fail(dot.message());
  if (args.out.ends_with(".dot")) {
    std::ofstream out(args.out, std::ios::binary | std::ios::trunc);
    out << *dot;
    // Closing flushes the buffer, so the test below also sees a write that fails only at the end.
    out.close();
    return out ? 0 : Fail("cannot write \"" + args.out + "\"");
  }
  // Run by path with an argument vector: neither the scene nor the file
  // name ever passes through a shell.
  const std::string program = engine::FindOnPath("dot");
  if (program.empty())
    return Fail(
        "Graphviz's \"dot\" is not on PATH: install it (Debian: apt-get install graphviz), or write the dot "
        "text with --out FILE.dot");
  // The arguments name no input file, and dot then reads the graph from standard input.
  engine::Result<int> code = engine::RunProgram(program, {"-Tsvg", "-o" + args.out}, *dot);
  if (!code.ok()) return Fail(code.message());
  // The program did run here, but reported a failure of its own.
  if (*code != 0) return Fail(program + " failed with exit code " + std::to_string(*code));
  return 0;
}

}  // namespace lockwise::app
