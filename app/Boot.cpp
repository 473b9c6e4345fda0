#include "app/Boot.h"

#include <charconv>
#include <cstdlib>

#include "engine/EngineTypes.h"
#include "engine/content/DataAssets.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlatformBackend.h"
#include "engine/render/SortingLayers.h"
#include "engine/resources/Resources.h"
#include "framework/director/TBDirector.h"
#include "lockwise/GameTypes.h"

namespace lockwise::app {

// The playable room until the title and level screens exist.
const char* DefaultFirstScene() { return "FsmRoom"; }

std::string ParseRunArgs(const std::vector<std::string>& args, RunArgs& out,
                         std::vector<std::string>& positional) {
  std::vector<std::string> rest;
  if (std::string e = engine::ParsePlatformOptions(args, out.platform, &rest); !e.empty()) return e;
  for (size_t i = 0; i < rest.size(); ++i) {
    const std::string& a = rest[i];
    auto value = [&](std::string& into) -> std::string {
      if (i + 1 >= rest.size()) return a + " needs a value";
      into = rest[++i];
      return {};
    };
    if (a == "--frames") {
      std::string v;
      if (auto e = value(v); !e.empty()) return e;
      long long n = 0;
      auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
      if (ec != std::errc() || p != v.data() + v.size() || n < 1)
        return "--frames needs a positive whole number, got \"" + v + "\"";
      out.frames = n;
    } else if (a == "--scene") {
      if (auto e = value(out.scene); !e.empty()) return e;
      if (out.scene.empty()) return "--scene needs a scene name, got \"\"";
    } else if (a == "--out") {
      if (auto e = value(out.out); !e.empty()) return e;
    } else if (a == "--resources") {
      if (auto e = value(out.resources); !e.empty()) return e;
    } else if (a.rfind("--", 0) == 0) {
      return "unknown option " + a;
    } else {
      positional.push_back(a);
    }
  }
  return {};
}

std::unique_ptr<engine::Engine> Boot(const RunArgs& args, std::string& error) {
  engine::RegisterEngineTypes();
  lockwise::RegisterGameTypes();
  engine::RegisterDataAssetLoaders();
  Tamber::TBDirector::RegisterStartupHook();

  if (!args.resources.empty())
    engine::Resources::SetRoot(args.resources);
  else if (!std::getenv("LOCKWISE_RESOURCES"))
    engine::Resources::SetRoot(LOCKWISE_RESOURCE_DIR);
  if (engine::Status s = engine::SortingLayers::LoadFromResources(); !s.ok()) {
    error = s.message();
    return nullptr;
  }

  if (std::string e = engine::Application::Configure(args.platform); !e.empty()) {
    error = e;
    return nullptr;
  }
  auto backend = engine::CreatePlatformBackend(args.platform, &error);
  if (!backend) return nullptr;
  return std::make_unique<engine::Engine>(std::move(backend), args.platform.fixedDelta);
}

}  // namespace lockwise::app
