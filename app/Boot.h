#pragma once
// Shared start-up of the sub-commands that run the game: settings from the
// command line, type registration, the resource root, the backend and the
// engine.

#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/platform/PlatformSettings.h"

namespace lockwise::app {

struct RunArgs {
  engine::PlatformSettings platform = engine::DefaultPlatformSettings();
  long long frames = -1;     // -1: until quit
  std::string scene;         // first scene; empty: the game's own first scene
  std::string out;           // screenshot file
  std::string resources;     // resource root override
  bool draw = false;         // draw headless frames although no picture is read
  bool stats = false;        // print frame and CPU time per frame at exit
};

// Parses the options shared by play and shot; `positional` receives the rest.
// Returns "" or an error message.
std::string ParseRunArgs(const std::vector<std::string>& args, RunArgs& out,
                         std::vector<std::string>& positional);

// Registers types, configures the platform and creates the engine.
std::unique_ptr<engine::Engine> Boot(const RunArgs& args, std::string& error);

// The scene the game starts in.
const char* DefaultFirstScene();

}  // namespace lockwise::app
