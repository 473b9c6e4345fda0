#pragma once
// Platform backend without window or event source: the screen is a software
// render surface; input and notifications arrive only through Input::Inject*
// and PostAppEvent.

#include <memory>
#include <string>

#include "engine/platform/PlatformBackend.h"

namespace engine {

class HeadlessBackend final : public PlatformBackend {
 public:
  static std::unique_ptr<HeadlessBackend> Create(const PlatformSettings& settings,
                                                 std::string* error = nullptr);
  ~HeadlessBackend() override;

  RenderDevice& device() override { return *device_; }
  bool headless() const override { return true; }

 protected:
  void PollNative() override {}

 private:
  HeadlessBackend() = default;
  std::unique_ptr<RenderDevice> device_;
};

}  // namespace engine
