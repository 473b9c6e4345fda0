#pragma once
// The one place that initialises SDL and SDL_image. SDL subsystems are held
// by SdlRuntime objects and counted; SDL_image is initialised once per
// process on first use.

#include <string>

namespace engine {

class SdlRuntime {
 public:
  enum Subsystem : unsigned {
    kNone = 0,
    kEvents = 1u << 0,
    kVideo = 1u << 1,  // implies events
    kAudio = 1u << 2,
    kTimer = 1u << 3,
  };

  SdlRuntime() = default;  // holds nothing
  // Initialises the subsystems for the lifetime of this object; check ok().
  explicit SdlRuntime(unsigned subsystems);
  ~SdlRuntime();
  SdlRuntime(SdlRuntime&& other) noexcept;
  SdlRuntime& operator=(SdlRuntime&& other) noexcept;
  SdlRuntime(const SdlRuntime&) = delete;
  SdlRuntime& operator=(const SdlRuntime&) = delete;

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }

  // Initialises SDL_image (PNG and SVG) once; returns false with a message
  // when the PNG loader is missing.
  static bool EnsureImage(std::string* error = nullptr);

 private:
  void Release();
  unsigned held_ = 0;
  std::string error_;
};

}  // namespace engine
