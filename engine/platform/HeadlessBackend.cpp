/*
 * Sets up a run without a window: Create makes the software render device first and sets the
 * Screen size only once that succeeded, so a failed start leaves Screen untouched.
 */
#include "engine/platform/HeadlessBackend.h"

#include "engine/platform/Screen.h"
#include "engine/render/backend/RenderDevice.h"

namespace engine {

std::unique_ptr<HeadlessBackend> HeadlessBackend::Create(const PlatformSettings& settings,
                                                         std::string* error) {
  std::unique_ptr<HeadlessBackend> b(new HeadlessBackend());
  // No SDL subsystem is needed: software rendering works without one.
  b->device_ = RenderDevice::CreateHeadless(settings.screenWidth, settings.screenHeight, error);
  if (!b->device_) return nullptr;
  Screen::SetSize(settings.screenWidth, settings.screenHeight);
  return b;
}

// Defaulted here because deleting device_ needs the full RenderDevice type.
HeadlessBackend::~HeadlessBackend() = default;

}  // namespace engine
