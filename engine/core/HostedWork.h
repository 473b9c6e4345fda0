#pragma once
// Work a component hosts that ends with it (its routines). The world stops
// it when the host is deactivated or destroyed, and the host deletes it.
// The layer that owns the work derives from this and installs it, so the
// object model needs to know nothing of it.

namespace engine {

class HostedWork {
 public:
  virtual ~HostedWork() = default;
  virtual void StopAll() = 0;
};

}  // namespace engine
