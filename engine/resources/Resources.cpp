/*
 * Turns extension-less resource paths into bytes, text or typed assets. Reads go from a check of
 * the path, through a search over the given extensions, to a check that the file found still lies
 * below the root. Loads look in a cache keyed by type and path, and on a miss run the registered
 * loader and store its result. One mutex guards the shared state; it is released before file
 * reads, loaders, asset destruction and logging, so these can call back into the store.
 */
#include "engine/resources/Resources.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <mutex>
#include <set>
#include <utility>

#include "engine/core/TypeName.h"
#include "engine/log/Log.h"
#include "engine/platform/RegularFile.h"
#include "engine/resources/ResourcePath.h"
#include "engine/state/StateReset.h"

namespace engine {
namespace {

using Key = std::pair<std::type_index, std::string>;

struct State {
  std::mutex mutex;
  std::filesystem::path root;
  std::map<std::type_index, Resources::Loader> loaders;
  std::map<Key, std::shared_ptr<Asset>> cache;
  std::set<Key> reported;

  State() {
    // Read once, when the state is first used; a later SetRoot replaces it.
    if (const char* env = std::getenv("LOCKWISE_RESOURCES")) root = env;
    StateReset::Register(&Resources::ClearCache, StateReset::Keep::Always);
  }
};

State& GetState() {
  static State state;
  return state;
}

// Loads in progress on this thread, to refuse an asset that needs itself.
thread_local std::vector<Key> t_loading;

std::string LastComponent(std::string_view path) {
  const size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

Status CheckReadable(std::string_view path, const std::filesystem::path& root) {
  // Checked before the root, so an unsafe path is reported as such even when no root is set.
  if (!IsSafeResourcePath(path)) return Status::Error(UnsafeResourcePathMessage(path));
  if (root.empty()) {
    return Status::Error("Resources: no resource root set; cannot read \"" + std::string(path) + "\"");
  }
  return Status::Ok();
}

// The file for the first extension that exists, or an empty path.
std::filesystem::path FindFile(const std::filesystem::path& root, std::string_view path,
                               std::span<const std::string_view> extensions, std::string* foundExtension) {
  for (std::string_view ext : extensions) {
    // The extension is appended as text, so a dot in the name survives: "a.b" with ".json" gives
    // "a.b.json".
    std::filesystem::path file = root / (std::string(path) + std::string(ext));
    std::error_code ec;
    // The error_code overload doesn't throw; a file that cannot be examined counts as absent and
    // the next extension is tried.
    if (std::filesystem::is_regular_file(file, ec)) {
      if (foundExtension) *foundExtension = std::string(ext);
      return file;
    }
  }
  return {};
}

// True when `file`, every link followed, lies below the root (itself resolved).
bool InsideRoot(const std::filesystem::path& root, const std::filesystem::path& file) {
  std::error_code ec;
  const std::filesystem::path realRoot = std::filesystem::canonical(root, ec);
  if (ec) return false;
  const std::filesystem::path real = std::filesystem::canonical(file, ec);
  if (ec) return false;
  // Compares whole path components, not characters: with root /data/res, /data/res/a.png passes
  // while /data/res2/a.png differs at the second name.
  return std::mismatch(realRoot.begin(), realRoot.end(), real.begin(), real.end()).first == realRoot.end();
}

Status OutsideRootError(std::string_view path, const std::filesystem::path& file) {
  return Status::Error("Resources: \"" + std::string(path) + "\" (" + file.string() +
                       ") links outside the resource root; not read");
}

Status MissingError(std::string_view path, std::span<const std::string_view> extensions) {
  std::string message = "Resources: missing resource \"" + std::string(path) + "\" (looked for ";
  for (size_t i = 0; i < extensions.size(); ++i) {
    if (i > 0) message += ", ";
    message += std::string(path) + std::string(extensions[i]);
  }
  return Status::Error(message + ")");
}

}  // namespace

void Resources::SetRoot(std::filesystem::path root) {
  State& s = GetState();
  std::lock_guard lock(s.mutex);
  s.root = std::move(root);
}

std::filesystem::path Resources::root() {
  State& s = GetState();
  std::lock_guard lock(s.mutex);
  return s.root;
}

Result<std::vector<uint8_t>> Resources::ReadBytes(std::string_view path,
                                                  std::span<const std::string_view> extensions,
                                                  std::string* foundExtension) {
  // One copy of the root serves the whole read, so a SetRoot on another thread cannot split the
  // lookup and the containment check between two folders.
  const std::filesystem::path base = root();
  ENGINE_TRY(CheckReadable(path, base));
  const std::filesystem::path file = FindFile(base, path, extensions, foundExtension);
  if (file.empty()) return MissingError(path, extensions);
  // The path check sees just the text; a link below the root can still point elsewhere, which
  // shows once the file is known.
  if (!InsideRoot(base, file)) return OutsideRootError(path, file);

  Result<std::vector<uint8_t>> bytes = ReadRegularFile(file.string());
  if (!bytes) return Status::Error("Resources: " + bytes.message());
  return bytes;
}

Result<std::string> Resources::ReadText(std::string_view path, std::span<const std::string_view> extensions,
                                        std::string* foundExtension) {
  Result<std::vector<uint8_t>> bytes = ReadBytes(path, extensions, foundExtension);
  if (!bytes) return bytes.status();
  return std::string(bytes->begin(), bytes->end());
}

bool Resources::Exists(std::string_view path, std::span<const std::string_view> extensions) {
  const std::filesystem::path base = root();
  if (!CheckReadable(path, base).ok()) return false;
  const std::filesystem::path file = FindFile(base, path, extensions, nullptr);
  return !file.empty() && InsideRoot(base, file);
}

void Resources::RegisterLoader(std::type_index type, Loader loader) {
  State& s = GetState();
  std::lock_guard lock(s.mutex);
  s.loaders[type] = std::move(loader);
}

Result<std::shared_ptr<Asset>> Resources::TryLoad(std::type_index type, std::string_view path) {
  if (!IsSafeResourcePath(path)) return Status::Error(UnsafeResourcePathMessage(path));
  Key key{type, std::string(path)};

  State& s = GetState();
  Loader loader;
  {
    std::lock_guard lock(s.mutex);
    // A hit returns before the loader lookup, so replacing a type's loader does not affect assets
    // already cached.
    if (auto it = s.cache.find(key); it != s.cache.end()) return it->second;
    auto found = s.loaders.find(type);
    if (found == s.loaders.end()) {
      return Status::Error("Resources: no loader registered for " + TypeName(type) + " (loading \"" +
                           key.second + "\")");
    }
    // Copied so that it can run after unlocking, even if RegisterLoader replaces the stored one
    // meanwhile.
    loader = found->second;
  }

  // If A loads B and B loads A, the list holds A and B when A comes up again, and the inner load
  // fails instead of recursing without end. The list is per thread, so two threads loading the
  // same asset are not taken for a cycle.
  for (const Key& busy : t_loading) {
    if (busy == key) {
      return Status::Error("Resources: \"" + key.second + "\" needs itself while loading");
    }
  }
  // The loader runs unlocked: loaders load other assets (an atlas its sprites).
  t_loading.push_back(key);
  Result<std::shared_ptr<Asset>> loaded = loader(path);
  t_loading.pop_back();

  if (!loaded) {
    // Every failure names the resource, whatever the loader wrote.
    if (loaded.message().find(key.second) == std::string::npos) {
      return Status::Error("Resources: cannot load \"" + key.second + "\": " + loaded.message());
    }
    return loaded.status();
  }
  std::shared_ptr<Asset> asset = std::move(*loaded);
  if (!asset) {
    return Status::Error("Resources: the loader for " + TypeName(type) + " gave nothing for \"" + key.second +
                         "\"");
  }
  // Filled in before the asset enters the cache, so other threads don't get it from there unnamed.
  // Values the loader set are kept.
  if (asset->path().empty()) asset->SetPath(key.second);
  if (asset->name().empty()) asset->SetName(LastComponent(path));

  // Declared after asset, so the lock is released before a duplicate that lost the race is
  // destroyed.
  std::lock_guard lock(s.mutex);
  // Another thread may have finished the same load first; keep one instance.
  auto [it, inserted] = s.cache.emplace(std::move(key), asset);
  return it->second;
}

std::shared_ptr<Asset> Resources::Load(std::type_index type, std::string_view path) {
  Result<std::shared_ptr<Asset>> loaded = TryLoad(type, path);
  if (!loaded) {
    // Failures are not cached: a later call runs the loader again, and just the repeated message
    // is held back.
    ReportOnce(type, path, loaded.status());
    return nullptr;
  }
  return std::move(*loaded);
}

void Resources::ClearCache() {
  State& s = GetState();
  std::map<Key, std::shared_ptr<Asset>> dropped;
  {
    std::lock_guard lock(s.mutex);
    dropped.swap(s.cache);
    // A resource that still fails after this is logged afresh.
    s.reported.clear();
  }
  // Assets are destroyed here, unlocked, in case a destructor touches the store.
}

size_t Resources::UnloadUnused() {
  State& s = GetState();
  size_t total = 0;
  // Dropping an atlas can leave its sprites unused too: repeat until a round
  // drops nothing. Assets are destroyed unlocked, in case a destructor loads.
  while (true) {
    std::vector<std::shared_ptr<Asset>> dropped;
    {
      std::lock_guard lock(s.mutex);
      for (auto it = s.cache.begin(); it != s.cache.end();) {
        // A count of 1 means the cache holds the sole reference, and the lock keeps TryLoad from
        // handing out another. If an unused atlas holds two sprites, round one drops the atlas,
        // round two the sprites and round three nothing, so the total is 3.
        if (it->second.use_count() == 1) {
          // Moved out first, so the erase destroys an empty pointer and the asset itself lives
          // until the lock is gone.
          dropped.push_back(std::move(it->second));
          it = s.cache.erase(it);
        } else {
          ++it;
        }
      }
    }
    if (dropped.empty()) return total;
    total += dropped.size();
  }
}

size_t Resources::cachedCount() {
  State& s = GetState();
  std::lock_guard lock(s.mutex);
  return s.cache.size();
}

Status Resources::WrongTypeError(std::type_index type, std::string_view path) {
  return Status::Error("Resources: the loader for " + TypeName(type) +
                       " gave an asset of another type for \"" + std::string(path) + "\"");
}

void Resources::ReportOnce(std::type_index type, std::string_view path, const Status& error) {
  {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    // The type is part of the key, so one path failing for two types gives two log lines.
    if (!s.reported.emplace(type, std::string(path)).second) return;
  }
  log::Error(error.message());
}

}  // namespace engine
