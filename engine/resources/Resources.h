#pragma once
// The resource store: reads files below the resource root by extension-less
// resource path, and loads typed assets through registered loaders into a cache
// keyed by (asset type, path). The cache owns the assets; callers share them.
//
// Loaders are registered per asset type (RegisterResourceLoaders adds the
// built-in ones). A loader receives a path already checked by
// IsSafeResourcePath and returns the asset or an error naming the file.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Status.h"
#include "engine/resources/Asset.h"

namespace engine {

class Resources {
 public:
  using Loader = std::function<Result<std::shared_ptr<Asset>>(std::string_view path)>;

  // The folder holding the content ("Resources/"). Until set, it comes from the
  // environment variable LOCKWISE_RESOURCES, else it is empty and every read fails.
  static void SetRoot(std::filesystem::path root);
  static std::filesystem::path root();

  // Reads root/path+ext for the first extension whose file exists; the extension
  // found goes to *foundExtension. Fails on an unsafe path or when none exists.
  static Result<std::vector<uint8_t>> ReadBytes(std::string_view path,
                                                std::span<const std::string_view> extensions,
                                                std::string* foundExtension = nullptr);
  static Result<std::string> ReadText(std::string_view path, std::span<const std::string_view> extensions,
                                      std::string* foundExtension = nullptr);
  // True when root/path+ext exists for one of the extensions (false for unsafe paths).
  static bool Exists(std::string_view path, std::span<const std::string_view> extensions);

  // Replaces any loader registered for the type.
  static void RegisterLoader(std::type_index type, Loader loader);
  // fn: Result<std::shared_ptr<T>>(std::string_view path).
  template <class T, class Fn>
  static void RegisterLoader(Fn fn);

  // Cached asset of the type at the path, else loaded through the type's loader.
  static Result<std::shared_ptr<Asset>> TryLoad(std::type_index type, std::string_view path);
  template <class T>
  static Result<std::shared_ptr<T>> TryLoad(std::string_view path);

  // As TryLoad, but null on failure; each failing (type, path) is logged once.
  static std::shared_ptr<Asset> Load(std::type_index type, std::string_view path);
  template <class T>
  static std::shared_ptr<T> Load(std::string_view path);

  // Forgets every cached asset (holders keep theirs) and which failures were logged.
  static void ClearCache();
  // Drops cached assets nobody else holds; returns how many were dropped.
  static size_t UnloadUnused();
  static size_t cachedCount();

 private:
  static Status WrongTypeError(std::type_index type, std::string_view path);
  // Logs the error unless this (type, path) was reported before.
  static void ReportOnce(std::type_index type, std::string_view path, const Status& error);
};

template <class T, class Fn>
void Resources::RegisterLoader(Fn fn) {
  RegisterLoader(typeid(T), [fn = std::move(fn)](std::string_view path) -> Result<std::shared_ptr<Asset>> {
    Result<std::shared_ptr<T>> loaded = fn(path);
    if (!loaded) return loaded.status();
    return std::shared_ptr<Asset>(std::move(*loaded));
  });
}

template <class T>
Result<std::shared_ptr<T>> Resources::TryLoad(std::string_view path) {
  Result<std::shared_ptr<Asset>> loaded = TryLoad(typeid(T), path);
  if (!loaded) return loaded.status();
  std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(*loaded);
  if (!typed) return WrongTypeError(typeid(T), path);
  return typed;
}

template <class T>
std::shared_ptr<T> Resources::Load(std::string_view path) {
  Result<std::shared_ptr<T>> loaded = TryLoad<T>(path);
  if (!loaded) {
    ReportOnce(typeid(T), path, loaded.status());
    return nullptr;
  }
  return std::move(*loaded);
}

}  // namespace engine
