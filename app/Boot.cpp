/*
 * Takes a sub-command from parsed arguments to a created engine in a fixed order; a failed step
 * stops the rest and leaves its reason in the caller's error string. PrepareContent registers
 * types and loaders before anything is read, then sets the resource root ahead of the sorting
 * layers and the state machines' globals. Boot goes on to the platform, the log file and the
 * backend, which the engine takes over. Starting a scene is left to the caller.
 */
#include "app/Boot.h"

#include "engine/EngineTypes.h"
#include "engine/content/DataAssets.h"
#include "engine/fsm/FsmGlobals.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/ExecutableFolder.h"
#include "engine/platform/Heap.h"
#include "engine/platform/PlatformBackend.h"
#include "engine/render/SortingLayers.h"
#include "engine/resources/Resources.h"
#include "framework/director/TBDirector.h"
#include "screens/GameTypes.h"

namespace lockwise::app {

// The playable room until the title and level screens exist.
const char* DefaultFirstScene() { return "Launch"; }

std::filesystem::path FindResourceRoot(const std::string& given, const std::filesystem::path& installed,
                                       const std::filesystem::path& built) {
  // Taken without a check, so a mistyped folder is reported by PrepareContent instead of being
  // silently replaced by another one.
  if (!given.empty()) return given;
  std::error_code ec;
  if (!installed.empty() && std::filesystem::is_directory(installed, ec)) return installed;
  return built;
}

bool PrepareContent(const std::string& resources, std::string& error) {
  engine::TuneHeap();
  engine::RegisterEngineTypes();
  lockwise::RegisterGameTypes();
  engine::RegisterDataAssetLoaders();
  Tamber::TBDirector::RegisterStartupHook();

  // An empty executable folder stays an empty path below, and FindResourceRoot then skips the
  // installed content.
  const std::filesystem::path exe = engine::ExecutableFolder();
  const std::filesystem::path root =
      FindResourceRoot(resources, exe.empty() ? exe : (exe / LOCKWISE_INSTALLED_RESOURCES).lexically_normal(),
                       LOCKWISE_RESOURCE_DIR);
  if (std::error_code ec; !std::filesystem::is_directory(root, ec)) {
    error = "the content folder \"" + root.string() + "\" is not a folder";
    return false;
  }
  engine::Resources::SetRoot(root);
  if (engine::Status s = engine::SortingLayers::LoadFromResources(); !s.ok()) {
    error = s.message();
    return false;
  }
  // The machines' globals are read at the start, not by the first machine, so
  // the world a run ends in does not depend on which scenes it went through.
  if (engine::Status s = engine::FsmGlobals::Get().EnsureLoaded(); !s.ok()) {
    error = s.message();
    return false;
  }
  return true;
}

std::unique_ptr<engine::Engine> Boot(const RunArgs& args, std::string& error) {
  if (!PrepareContent(args.resources, error)) return nullptr;
  // Configure answers with an error text; an empty one means success.
  if (std::string e = engine::Application::Configure(args.platform); !e.empty()) {
    error = e;
    return nullptr;
  }
  // Opened after Configure, because the folder is asked of the Application that has just taken the
  // settings.
  engine::log::OpenFileSink(engine::Application::PersistentDataPath());
  auto backend = engine::CreatePlatformBackend(args.platform, &error);
  if (!backend) return nullptr;
  auto engine = std::make_unique<engine::Engine>(std::move(backend), args.platform.fixedDelta);
  engine->SetHeadlessDrawing(args.draw);
  return engine;
}

}  // namespace lockwise::app
