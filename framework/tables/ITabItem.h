#pragma once
// Interfaces of table records and table managers.

#include <optional>
#include <string_view>

namespace Tamber {

// Marker of every record type read from a table.
class ITabItem {
 public:
  virtual ~ITabItem() = default;
};

template <class TKey1>
class ITabItemWith1Key : public ITabItem {
 public:
  virtual TKey1 GetKey1() const = 0;
};

template <class TKey1, class TKey2>
class ITabItemWith2Key : public ITabItemWith1Key<TKey1> {
 public:
  virtual TKey2 GetKey2() const = 0;
};

class IConfigManager {
 public:
  virtual ~IConfigManager() = default;
  // `text` is the table's JSON text; nullopt when the resource was missing.
  virtual bool Init(std::optional<std::string_view> text) = 0;
};

}  // namespace Tamber
