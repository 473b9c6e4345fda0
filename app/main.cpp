// lockwise: the game and its tools.
//
//   lockwise [play] [--headless [--draw]] [--frames N] [--scene Name] [platform options]
//   lockwise shot <Scene> --out file.png [--frames N] [--screen WxH]
//   lockwise save decode <file> | encode <json-file> --out <file> [--key K]

#include <cstdio>
#include <string>
#include <vector>

#include "app/Commands.h"

namespace {

void PrintHelp() {
  std::puts(
      "Usage: lockwise <command> [options]\n"
      "\n"
      "Commands:\n"
      "  play                 run the game (default)\n"
      "  shot <Scene>         render a scene to a PNG file\n"
      "  save decode|encode   print a save file's JSON or write one (\"lockwise save\" for usage)\n"
      "\n"
      "Options of play and shot:\n"
      "  --headless           no window and no audio device (fixed 1/60 s frames)\n"
      "  --draw               headless play: draw every frame although nobody looks\n"
      "  --stats              play: print time and CPU time per frame at exit\n"
      "  --frames N           stop after N frames (shot: render frame N, default 1)\n"
      "  --scene Name         start in this scene (play)\n"
      "  --out file.png       where shot writes the picture\n"
      "  --screen WxH         logical screen size in pixels (default 640x1136)\n"
      "  --data-dir PATH      folder of the save file\n"
      "  --lang CODE          device language, e.g. en, zh-cn, zh-hk, ja, ko\n"
      "  --package ID         package identifier (default com.tamber.lockwise)\n"
      "  --resources PATH     content folder (default: the source tree's Resources)\n"
      "  --help               this text");
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  for (const std::string& a : args)
    if (a == "--help" || a == "-h") {
      PrintHelp();
      return 0;
    }
  std::string command = "play";
  if (!args.empty() && args[0].rfind("--", 0) != 0) {
    command = args[0];
    args.erase(args.begin());
  }
  if (command == "play") return lockwise::app::RunPlay(args);
  if (command == "shot") return lockwise::app::RunShot(args);
  if (command == "save") return lockwise::app::RunSave(args);
  std::fprintf(stderr, "lockwise: unknown command \"%s\" (see --help)\n", command.c_str());
  return 2;
}
