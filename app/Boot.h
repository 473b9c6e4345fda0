#pragma once
// Shared start-up of the sub-commands that run the game: type registration,
// the resource root, the backend and the engine.

#include <filesystem>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "engine/loop/Engine.h"

namespace lockwise::app {

// Registers the types and data-asset loaders, sets the resource root (see
// FindResourceRoot) and reads the sorting layers and the state machines'
// globals: what reading content needs.
bool PrepareContent(const std::string& resources, std::string& error);

// Prepares the content, configures the platform and creates the engine. The one
// place play and shot start, once the command line is known.
std::unique_ptr<engine::Engine> Boot(const RunArgs& args, std::string& error);

// The content folder, first of: the folder given (--resources or
// LOCKWISE_RESOURCES), `installed` when it is a folder (the content installed
// beside the executable), `built` (the source tree the binary was built from).
std::filesystem::path FindResourceRoot(const std::string& given, const std::filesystem::path& installed,
                                       const std::filesystem::path& built);

// The scene the game starts in.
const char* DefaultFirstScene();

}  // namespace lockwise::app
