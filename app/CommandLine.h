#pragma once
// The lockwise command line: one parser for every sub-command. Each
// sub-command's options fill one of the argument structs below; a new option
// is a field here and one entry in CommandLine.cpp.

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/PlatformSettings.h"

namespace lockwise::app {

// Options of the sub-commands that run the game (play, shot).
struct RunArgs {
  engine::PlatformSettings platform = engine::DefaultPlatformSettings();
  long long frames = -1;  // -1: until quit (shot: frame 1)
  std::string scene;      // play: first scene, empty for the game's own; shot: the scene
  std::string out;        // screenshot file
  std::string show;       // shot: the panel (its view resource) shown from frame 2 on
  std::string resources;  // content folder given by option or environment
  std::string record;     // play: replay file to write the session's input to
  std::string replay;     // play: replay file to play back and check
  bool draw = false;      // play: draw headless frames although no picture is read
  bool stats = false;     // play: print frame and CPU time per frame at exit
};

// Options of save decode and save encode.
struct SaveArgs {
  std::string file;  // decode: the save; encode: the JSON to encode
  std::string out;   // encode: the save to write
  std::string key = engine::PlatformSettings{}.packageId;
  bool raw = false;  // encode any text, not only a save the game loads
};

// Options of lint.
struct LintArgs {
  std::string resources;  // content folder given by option or environment
};

// Options of graph.
struct GraphArgs {
  std::string scene;      // the scene to draw
  std::string out;        // FILE.svg (drawn by Graphviz's dot) or FILE.dot (the text)
  std::string resources;  // content folder given by option or environment
};

// Options of solve.
struct SolveArgs {
  std::string level;      // a level id of Configs/LevelCfg, or a scene name
  std::string resources;  // content folder given by option or environment
  std::string out;        // the replay file of the solution; empty: stdout
  bool prove = false;
  bool json = false;
  bool stats = false;
  bool walkthrough = false;  // also check Levels/<id>.walkthrough.json
};

enum class Command { Play, Shot, SaveDecode, SaveEncode, Lint, Graph, Solve };

struct Invocation {
  Command command = Command::Play;
  RunArgs run;
  SaveArgs save;
  LintArgs lint;
  GraphArgs graph;
  SolveArgs solve;
};

// What the command line asks for: a command to run, or (help, version, a
// usage error) text to print and an exit code: 0 after help or version, 2 on
// a usage error.
struct ParsedCommandLine {
  std::optional<Invocation> invocation;
  int exitCode = 0;
  std::string out;  // for stdout
  std::string err;  // for stderr
};

// Parses the arguments after the program name. Without a sub-command, or when
// the first argument is an option the top level does not know, the command is
// play: `lockwise --headless` is `lockwise play --headless`.
ParsedCommandLine ParseCommandLine(std::vector<std::string> args);

}  // namespace lockwise::app
