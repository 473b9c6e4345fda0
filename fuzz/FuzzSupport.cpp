/*
 * Sets up one engine per process over a temporary copy of the resource folder, then lets
 * successive fuzz inputs share it. Prepare has to run first, because PutFile and RunFrames use the
 * root and engine it stores in the single State. A target usually writes or parses its input, runs
 * some frames and ends with ForgetLoaded; files it wrote stay in the copy until they are
 * overwritten or the process exits normally.
 */
#include "fuzz/FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/content/Prefabs.h"
#include "engine/core/World.h"
#include "engine/fsm/FsmGlobals.h"
#include "engine/loop/Engine.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/platform/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tween.h"
#include "screens/GameTypes.h"
#include "widgets/TamberTypes.h"

namespace fuzzsupport {
namespace {

namespace fs = std::filesystem;

struct State {
  fs::path root;
  std::unique_ptr<engine::Engine> engine;
  // Held so that ForgetLoaded keeps them: decoding images again for every
  // input would make the targets that reach sprites a hundred times slower.
  std::vector<std::shared_ptr<engine::Sprite>> sprites;
};

State& S() {
  static State state;
  return state;
}

void RemoveRoot() {
  std::error_code ignored;
  if (!S().root.empty()) fs::remove_all(S().root, ignored);
}

fs::path MakePrivateRoot() {
  std::string pattern = (fs::temp_directory_path() / "lockwise-fuzz-XXXXXX").string();
  // mkdtemp replaces the X's inside the string itself, so afterwards pattern holds the name of the
  // created directory.
  if (!mkdtemp(pattern.data())) {
    std::perror("lockwise fuzz: mkdtemp");
    std::abort();
  }
  fs::path root = pattern;
  fs::copy(LOCKWISE_RESOURCE_DIR, root, fs::copy_options::recursive);
  return root;
}

void PreloadSprites() {
  for (const auto& entry : fs::recursive_directory_iterator(S().root)) {
    const fs::path& p = entry.path();
    if (!entry.is_regular_file() || (p.extension() != ".svg" && p.extension() != ".png")) continue;
    // Resource paths are relative to the root and have no extension: "Sprites/Demo/key.svg" is
    // loaded as "Sprites/Demo/key".
    std::string path = fs::relative(p, S().root).replace_extension().generic_string();
    if (auto sprite = engine::Resources::Load<engine::Sprite>(path)) S().sprites.push_back(sprite);
  }
}

}  // namespace

void Prepare() {
  static bool prepared = false;
  if (prepared) return;
  prepared = true;
  // The final 0 keeps a driver already set in the environment.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("SDL_VIDEODRIVER", "dummy", 0);

  engine::RegisterEngineTypes();
  Tamber::RegisterTamberTypes();
  lockwise::RegisterGameTypes();
  S().root = MakePrivateRoot();
  // Registered after S() has constructed the State, so at exit it runs before the State is
  // destroyed and can still read root. An abort skips it and leaves the folder behind.
  std::atexit(RemoveRoot);
  engine::Resources::SetRoot(S().root);

  engine::PlatformSettings settings;
  settings.headless = true;
  settings.screenWidth = 320;
  settings.screenHeight = 568;
  engine::Screen::SetSize(settings.screenWidth, settings.screenHeight);
  S().engine =
      std::make_unique<engine::Engine>(engine::HeadlessBackend::Create(settings), settings.fixedDelta);
  if (engine::Status s = engine::FsmGlobals::Get().Reload(); !s.ok()) {
    std::fprintf(stderr, "lockwise fuzz: shipped globals do not load: %s\n", s.message().c_str());
    std::abort();
  }
  PreloadSprites();
}

void PutFile(std::string_view path, std::string_view bytes) {
  const fs::path file = S().root / fs::path(path);
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A failed open or write leaves the stream in a failed state, so this one test after flushing
  // covers both.
  if (!out.flush()) {
    std::perror("lockwise fuzz: writing the input");
    std::abort();
  }
}

void RunFrames(int n) {
  for (int i = 0; i < n; ++i)
    if (!S().engine->Frame().ok()) return;
}

void ForgetLoaded() {
  engine::World::Get().Reset();
  engine::Tweens::KillAll();
  engine::Prefabs::ClearTemplates();
  engine::FsmGlobals::Get().ResetValues();
  // Comes last, since objects and templates dropped above may have been holding assets.
  engine::Resources::UnloadUnused();
}

void Fail(const char* file, int line, const char* check) {
  std::fprintf(stderr, "%s:%d: fuzz invariant broken: %s\n", file, line, check);
  std::abort();
}

}  // namespace fuzzsupport
