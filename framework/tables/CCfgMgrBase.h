#pragma once
// What the four table templates share: the table's name for log lines and the
// start of Init (text present, first init, records parsed).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/tables/ITabItem.h"
#include "framework/tables/TableText.h"

namespace Tamber {

class CCfgMgrBase : public IConfigManager {
 public:
  const std::string& TableName() const { return m_TableName; }

 protected:
  explicit CCfgMgrBase(std::string tableName) : m_TableName(std::move(tableName)) {}

  // Fills `records` from the text. False, with the log line written, when the
  // text is missing, the table was inited before, or the text does not parse.
  template <class TItem>
  bool ReadRecords(std::optional<std::string_view> text, bool inited, std::vector<TItem>& records) const {
    if (!CheckText(text, inited)) return false;
    if (engine::Status s = tables::ParseRecords(*text, m_TableName, records); !s.ok()) {
      tables::LogInitError(m_TableName, "parse error: " + s.message());
      return false;
    }
    return true;
  }

 private:
  bool CheckText(std::optional<std::string_view> text, bool inited) const;

  std::string m_TableName;
};

}  // namespace Tamber
