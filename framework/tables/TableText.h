#pragma once
// Non-template helpers of the table managers: parsing a table text into
// records through the reflection field tables, and the "Failed to init" log
// lines. Kept out of the templates so each table adds little code.

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Status.h"

namespace Tamber::tables {

// Parses `text` as a JSON array of objects. For each element, `next` returns a
// default-constructed record of `type` to fill from the element's members
// (matched to field names exactly). The record type must be registered.
engine::Status ParseRecords(std::string_view text, const std::string& table, std::type_index type,
                            size_t& count, const std::function<void*()>& next);

template <class TItem>
engine::Status ParseRecords(std::string_view text, const std::string& table, std::vector<TItem>& out) {
  size_t count = 0;
  return ParseRecords(text, table, typeid(TItem), count, [&out, &count]() -> void* {
    if (out.capacity() < count) out.reserve(count);
    return &out.emplace_back();
  });
}

// "[ERROR] Failed to init TabManager:<table>, <detail>" to the log as an error.
void LogInitError(const std::string& table, std::string_view detail);

// Key values as they appear in log lines.
inline std::string KeyText(const std::string& key) { return key; }
template <class K>
requires std::is_arithmetic_v<K> std::string KeyText(K key) { return std::to_string(key); }

}  // namespace Tamber::tables
