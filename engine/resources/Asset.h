#pragma once
// Base of loaded assets. The resource cache owns them through shared_ptr.

#include <string>

#include "engine/core/Object.h"

namespace engine {

class Asset : public Object {
 public:
  // The resource path it was loaded from (no extension), empty when made in code.
  const std::string& path() const { return m_path; }
  void SetPath(std::string path) { m_path = std::move(path); }

 private:
  std::string m_path;
};

}  // namespace engine
