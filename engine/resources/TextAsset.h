#pragma once
// Raw text or bytes from a ".json", ".txt" or ".bytes" file, as stored.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Status.h"
#include "engine/resources/Asset.h"

namespace engine {

class TextAsset : public Asset {
 public:
  // Tried in this order.
  static constexpr std::string_view kExtensions[] = {".json", ".txt", ".bytes"};

  explicit TextAsset(std::string data) : m_data(std::move(data)) {}

  // The loader registered for TextAsset.
  static Result<std::shared_ptr<TextAsset>> ReadResource(std::string_view path);

  const std::string& text() const { return m_data; }
  std::span<const uint8_t> bytes() const {
    return {reinterpret_cast<const uint8_t*>(m_data.data()), m_data.size()};
  }

 private:
  std::string m_data;
};

}  // namespace engine
