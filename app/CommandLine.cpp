// The option table of every sub-command, on CLI11. This is the only file that
// includes CLI11: it is large.
//
//   AddRunOptions   options of play and shot (platform settings, frames, content)
//   AddPlay, AddShot, AddSave, AddLint, AddGraph   one sub-command each
//   ParseCommandLine            builds the table, parses, turns errors into text

#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <functional>
#include <sstream>

namespace lockwise::app {
namespace {

// Checks and stores an option's text; returns "" or the whole message, which
// names the option.
using Take = std::function<std::string(const std::string& value)>;

// Registers an option whose text goes through take. A message from take is thrown as a CLI11
// ValidationError, which ParseCommandLine catches and turns into exit code 2. The callback runs
// during the parse, after this function has returned, so the lambda owns its name and take, and
// whatever take refers to must live until the parse ends.
CLI::Option* AddValue(CLI::App& cmd, const std::string& name, const std::string& help, Take take) {
  return cmd.add_option_function<std::string>(
      name,
      [name, take = std::move(take)](const std::string& value) {
        // CLI11 takes the next argument whatever it is: "--data-dir --headless".
        if (value.starts_with("--"))
          throw CLI::ValidationError(name + " needs a value, not the option " + value);
        // Only a double dash is refused above. A value such as -5 gets this far and is left to
        // take, where TakeFrames rejects it for being below 1.
        if (std::string e = take(value); !e.empty()) throw CLI::ValidationError(e);
      },
      help);
}

std::string Quoted(const std::string& value) { return "'" + value + "'"; }

// Stores the value, or leaves the target as it was and returns a message that begins with name.
// The Take functions below keep the same rule, so a rejected value changes no setting.
std::string NonEmpty(const std::string& name, const std::string& value, std::string& into) {
  if (value.empty()) return name + " needs a non-empty value";
  into = value;
  return "";
}

// A decimal screen dimension from 1 to 16384; no sign, no blanks.
bool ParseDimension(std::string_view s, int& out) {
  // Five characters are enough for 16384, so longer text is refused before parsing, 016384 with
  // its leading zero included.
  if (s.empty() || s.size() > 5) return false;
  int v = 0;
  // from_chars takes no plus sign and no leading blank, and stops at the first character that is
  // not a digit: 640px ends at the p, short of the end, and is refused. A minus is parsed, and -5
  // then fails the lower bound.
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size() || v < 1 || v > 16384) return false;
  out = v;
  return true;
}

std::string TakeScreen(const std::string& value, engine::PlatformSettings& into) {
  // Splits at the first x of either case. For 640x1136 x is 3, so the width is the first 3
  // characters and the height starts at position 4. Text without an x is refused before x + 1 is
  // used. In 640x11x2 the height part is 11x2, which ParseDimension refuses because it does not
  // end at the digits.
  const size_t x = value.find_first_of("xX");
  int w = 0, h = 0;
  if (x == std::string::npos || !ParseDimension(std::string_view(value).substr(0, x), w) ||
      !ParseDimension(std::string_view(value).substr(x + 1), h))
    return "--screen: " + Quoted(value) + " is not WIDTHxHEIGHT with sizes from 1 to 16384 (e.g. 640x1136)";
  // Stored only after both sizes have parsed, so a bad height leaves the width alone as well.
  into.screenWidth = w;
  into.screenHeight = h;
  return "";
}

std::string TakeLanguage(const std::string& value, engine::PlatformSettings& into) {
  // The game's tables say "jp" for Japanese; take their code too.
  std::string tag = engine::NormalizeLanguageTag(value);
  if (tag == "jp") tag = "ja";
  // An empty tag is how a refusal by NormalizeLanguageTag is read. The message quotes the text as
  // it was typed, not the normalised form.
  if (tag.empty()) return "--lang: " + Quoted(value) + " is not a language tag (e.g. en, zh-CN, ja)";
  into.language = tag;
  return "";
}

std::string TakePackage(const std::string& value, engine::PlatformSettings& into) {
  if (!engine::IsValidPackageId(value))
    return "--package: " + Quoted(value) + " is not a package id like com.example.game";
  into.packageId = value;
  return "";
}

std::string TakeFrames(const std::string& value, long long& into) {
  long long n = 0;
  // The whole text must be one number of at least 1: 12x stops before the end, 0 and -5 are too
  // small, and a number too large for long long sets ec. So the -1 that RunArgs starts with can
  // only mean that the option was not given.
  auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
  if (ec != std::errc() || end != value.data() + value.size() || n < 1)
    return "--frames needs a positive whole number, got \"" + value + "\"";
  into = n;
  return "";
}

// Adds the options that play and shot share. The lambdas keep references to run and its platform
// settings, so run has to outlive the parse. The help texts are put together here, before any
// parsing, which is why the data folder, language and package they quote are still the defaults.
void AddRunOptions(CLI::App& cmd, RunArgs& run, const std::string& framesHelp) {
  engine::PlatformSettings& p = run.platform;
  // Without disable_flag_override CLI11 would accept --headless=false as a way to clear the flag;
  // with it, that is a usage error. The other flags set this way follow the same rule.
  cmd.add_flag("--headless", p.headless, "no window and no audio device (fixed 1/60 s frames)")
      ->disable_flag_override();
  AddValue(cmd, "--frames", framesHelp, [&run](const std::string& v) {
    return TakeFrames(v, run.frames);
  })->type_name("N");
  AddValue(cmd, "--screen", "logical screen size in pixels (default 640x1136)", [&p](const std::string& v) {
    return TakeScreen(v, p);
  })->type_name("WxH");
  AddValue(cmd, "--data-dir", "folder of the save file (default " + p.dataDir + ")",
           [&p](const std::string& v) { return NonEmpty("--data-dir", v, p.dataDir); })
      ->type_name("PATH");
  AddValue(cmd, "--lang",
           "device language, e.g. en, zh-cn, zh-hk, ja (or jp), ko (default " + p.language + ")",
           [&p](const std::string& v) { return TakeLanguage(v, p); })
      ->type_name("CODE");
  AddValue(cmd, "--package", "package identifier (default " + p.packageId + ")", [&p](const std::string& v) {
    return TakePackage(v, p);
  })->type_name("ID");
  // The environment variable is used when the option is absent, and its text passes through the
  // same NonEmpty check as a typed value.
  AddValue(cmd, "--resources", "content folder (default: the installed content, else the source tree's)",
           [&run](const std::string& v) { return NonEmpty("--resources", v, run.resources); })
      ->type_name("PATH")
      ->envname("LOCKWISE_RESOURCES");
}

// Play and shot fill separate RunArgs: CLI11 also runs the callbacks of a
// command not chosen, for values from the environment.
CLI::App* AddPlay(CLI::App& app, RunArgs& run) {
  CLI::App* play = app.add_subcommand("play", "run the game (the default command)");
  AddRunOptions(*play, run, "stop after N frames");
  AddValue(*play, "--scene", "start in this scene", [&run](const std::string& v) {
    if (v.empty()) return std::string("--scene needs a scene name, got \"\"");
    run.scene = v;
    return std::string();
  })->type_name("NAME");
  AddValue(*play, "--record", "write the session's input and end state to a replay file",
           [&run](const std::string& v) { return NonEmpty("--record", v, run.record); })
      ->type_name("FILE");
  // The replay brings its own scene, screen size, language and last frame, so options that could
  // contradict them are usage errors. excludes looks each option up by name in this command, which
  // is why --replay has to be added after those four.
  AddValue(*play, "--replay", "play a replay file back frame by frame; exit 1 when the end state differs",
           [&run](const std::string& v) { return NonEmpty("--replay", v, run.replay); })
      ->type_name("FILE")
      ->excludes("--scene")
      ->excludes("--frames")
      ->excludes("--screen")
      ->excludes("--lang");
  play->add_flag("--draw", run.draw, "headless: draw every frame although nobody looks")
      ->disable_flag_override();
  play->add_flag("--stats", run.stats, "print time and CPU time per frame at exit")->disable_flag_override();
  return play;
}

// Sets no callback for the choice of command. The returned pointer lets ParseCommandLine ask after
// the parse whether shot was chosen.
CLI::App* AddShot(CLI::App& app, RunArgs& run) {
  CLI::App* shot = app.add_subcommand("shot", "render a scene to a PNG file (always headless)");
  AddRunOptions(*shot, run, "render frame N (default 1)");
  // A name without dashes makes this a positional argument, so the scene is given as a plain word.
  AddValue(*shot, "scene", "the scene to render", [&run](const std::string& v) {
    if (v.empty()) return std::string("the scene name is empty");
    run.scene = v;
    return std::string();
  })->required();
  AddValue(*shot, "--out", "where the picture goes",
           [&run](const std::string& v) { return NonEmpty("--out", v, run.out); })
      ->type_name("FILE.png")
      ->required();
  AddValue(*shot, "--show", "show this panel (its resource name, e.g. TipPanel) from frame 2 on",
           [&run](const std::string& v) { return NonEmpty("--show", v, run.show); })
      ->type_name("PANEL");
  return shot;
}

void AddKey(CLI::App& cmd, SaveArgs& save) {
  // capture_default_str puts the value that save.key holds at this moment, the default package id,
  // into the help text.
  cmd.add_option("--key", save.key, "key of the save file's encryption")
      ->type_name("KEY")
      ->capture_default_str();
}

// Both sub-commands write into the same SaveArgs. Only one of them can be chosen, and its final
// callback records which by setting command.
void AddSave(CLI::App& app, SaveArgs& args, Command& command) {
  CLI::App* save = app.add_subcommand("save", "print a save file's JSON, or write one");
  // Exactly one of decode and encode must follow; save on its own is a usage error.
  save->require_subcommand(1);
  save->footer(
      "Usage: lockwise save decode <file> [--key KEY]\n"
      "       lockwise save encode <json-file> --out <file> [--key KEY] [--raw]\n"
      "The key defaults to the package identifier. Each has its own --help.");
  CLI::App* decode = save->add_subcommand("decode", "print the JSON of a save file");
  decode->add_option("file", args.file, "the save file")->required();
  AddKey(*decode, args);
  decode->final_callback([&command] { command = Command::SaveDecode; });

  CLI::App* encode = save->add_subcommand("encode", "write a save file from its JSON");
  encode->add_option("json-file", args.file, "the JSON to encode")->required();
  encode->add_option("--out", args.out, "the save file to write")->type_name("FILE")->required();
  AddKey(*encode, args);
  encode->add_flag("--raw", args.raw, "write any text, not only a save the game loads");
  encode->final_callback([&command] { command = Command::SaveEncode; });
}

// The choice is recorded in a final callback, which CLI11 runs after the command's own options
// have been processed. command is a reference into the caller's Invocation, so it must still exist
// then.
void AddLint(CLI::App& app, LintArgs& args, Command& command) {
  CLI::App* lint =
      app.add_subcommand("lint", "check the content: every finding on its own line, exit 1 on an error");
  AddValue(*lint, "--resources", "content folder (default: the one play uses)",
           [&args](const std::string& v) { return NonEmpty("--resources", v, args.resources); })
      ->type_name("PATH")
      ->envname("LOCKWISE_RESOURCES");
  lint->final_callback([&command] { command = Command::Lint; });
}

void AddGraph(CLI::App& app, GraphArgs& args, Command& command) {
  CLI::App* graph = app.add_subcommand(
      "graph", "draw a scene's state machines and item dependencies (SVG through Graphviz, or dot text)");
  AddValue(*graph, "scene", "the scene to draw", [&args](const std::string& v) {
    if (v.empty()) return std::string("the scene name is empty");
    args.scene = v;
    return std::string();
  })->required();
  AddValue(*graph, "--out", "FILE.svg: drawn by Graphviz's dot (found on PATH); FILE.dot: the dot text",
           [&args](const std::string& v) {
             // RunGraph picks the kind of output by this ending and treats what is not .dot as
             // SVG, so other endings have to be stopped here. The comparison is case-sensitive:
             // room.SVG is refused.
             if (!v.ends_with(".svg") && !v.ends_with(".dot"))
               return "--out: " + Quoted(v) + " ends neither in .svg nor in .dot";
             args.out = v;
             return std::string();
           })
      ->type_name("FILE")
      ->required();
  AddValue(*graph, "--resources", "content folder (default: the one play uses)",
           [&args](const std::string& v) { return NonEmpty("--resources", v, args.resources); })
      ->type_name("PATH")
      ->envname("LOCKWISE_RESOURCES");
  graph->final_callback([&command] { command = Command::Graph; });
}

void AddSolve(CLI::App& app, SolveArgs& args, Command& command) {
  CLI::App* solve = app.add_subcommand(
      "solve", "search a level for its shortest win (a replay file); --prove: every state, soft-locks");
  // The argument has no dashes to name it by, so an empty one is reported as "the level needs a
  // non-empty value".
  AddValue(*solve, "level", "level id (Configs/LevelCfg) or scene name", [&args](const std::string& v) {
    return NonEmpty("the level", v, args.level);
  })->required();
  solve->add_flag("--prove", args.prove, "explore every reachable state: soft-locks, losses, achievements")
      ->disable_flag_override();
  solve->add_flag("--json", args.json, "machine-readable output")->disable_flag_override();
  solve->add_flag("--stats", args.stats, "solution length, reachable states, dead ends, branching")
      ->disable_flag_override();
  solve
      ->add_flag("--walkthrough", args.walkthrough,
                 "also play Levels/<id>.walkthrough.json: legal steps, a win, every answer page in order")
      ->disable_flag_override();
  AddValue(*solve, "--out", "write the solution's replay file here instead of to stdout",
           [&args](const std::string& v) { return NonEmpty("--out", v, args.out); })
      ->type_name("FILE");
  AddValue(*solve, "--resources", "content folder (default: the one play uses)",
           [&args](const std::string& v) { return NonEmpty("--resources", v, args.resources); })
      ->type_name("PATH")
      ->envname("LOCKWISE_RESOURCES");
  solve->final_callback([&command] { command = Command::Solve; });
}

// "lockwise save encode": the program and the sub-commands the parse reached.
std::string CommandPath(const CLI::App& app) {
  std::string path = app.get_name();
  for (const CLI::App* cmd = &app;;) {
    // Lists the commands the parse has reached. At most one can be chosen at each level, so the
    // front element follows the whole chain, from lockwise to save to encode, until a command has
    // none below it.
    const auto chosen = cmd->get_subcommands();
    if (chosen.empty()) return path;
    cmd = chosen.front();
    path += " " + cmd->get_name();
  }
}

}  // namespace

// Only a leading option can bring in the default command. A first argument that is a plain word is
// left alone, so a mistyped command is an error and not an argument of play. --help and --version
// are known to the top level and stay there.
ParsedCommandLine ParseCommandLine(std::vector<std::string> args) {
  Invocation inv;
  // These and inv are declared before the parser, whose callbacks hold references into them.
  RunArgs playArgs, shotArgs;
  CLI::App app("Lockwise, an escape-room puzzle game, and its tools.", "lockwise");
  app.set_version_flag("--version", "lockwise " LOCKWISE_VERSION);
  // No command at all is allowed, since --help and --version stand alone; two commands in one call
  // are not.
  app.require_subcommand(0, 1);
  AddPlay(app, playArgs);
  const CLI::App* shot = AddShot(app, shotArgs);
  AddSave(app, inv.save, inv.command);
  AddLint(app, inv.lint, inv.command);
  AddGraph(app, inv.graph, inv.command);
  AddSolve(app, inv.solve, inv.command);
  // Set after the commands, which would inherit it.
  app.footer(
      "Without a command, lockwise plays: \"lockwise --headless\" is "
      "\"lockwise play --headless\".\nEach command has its own --help. Designers' guides to lint, graph and "
      "replay files (play --record, --replay): Resources/Docs.");

  // Options the top level does not know open the default command.
  if (args.empty() || (args[0].starts_with("-") && !app.get_option_no_throw(args[0])))
    args.insert(args.begin(), "play");
  std::reverse(args.begin(), args.end());  // CLI11 takes them last first

  ParsedCommandLine result;
  try {
    // Option callbacks run inside this call, so the checks made through AddValue throw from here.
    app.parse(args);
  } catch (const CLI::Success& e) {  // --help, --version
    // In CLI11 Success is itself a ParseError, so this handler has to come before the general one.
    // exit writes the help or version text into the given streams, which keeps printing a matter
    // for the caller.
    std::ostringstream out, err;
    result.exitCode = app.exit(e, out, err);
    result.out = out.str();
    return result;
  } catch (const CLI::ParseError& e) {
    result.exitCode = 2;
    // Names the command the user got as far as. "lockwise --frames 0" had play put in front, so
    // its message starts with "lockwise play:" and points to "lockwise play --help".
    const std::string path = CommandPath(app);
    result.err = path + ": " + e.what() + "\nSee \"" + path + " --help\".\n";
    return result;
  }
  // play needs no such line, because an Invocation starts out as Play.
  if (shot->parsed()) inv.command = Command::Shot;
  // Only the arguments of the chosen command are passed on. For a command that runs no game this
  // is the unused set of play.
  inv.run = std::move(shot->parsed() ? shotArgs : playArgs);
  // Set on this path alone, so a caller can tell a command to run from text to print by whether
  // invocation holds a value.
  result.invocation = std::move(inv);
  return result;
}

}  // namespace lockwise::app
