#pragma once
// Table kept as a plain list in text order.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/tables/ITabItem.h"
#include "framework/tables/TableText.h"
#include "framework/utils/TBSingleton.h"

namespace Tamber {

template <class TManager, class TItem>
class CCfgListMgrTemplate : public TBSingleton<TManager>, public IConfigManager {
 public:
  using Table = std::vector<TItem>;

  virtual const Table& ItemTable() const { return m_ItemTable; }

  bool Init(std::optional<std::string_view> text) override {
    if (!text) {
      tables::LogInitError(m_TableName, "text is null");
      return false;
    }
    if (!m_ItemTable.empty()) {
      tables::LogInitError(m_TableName, "already inited");
      return false;
    }
    m_ItemTable.clear();
    std::vector<TItem> records;
    if (engine::Status s = tables::ParseRecords(*text, m_TableName, records); !s.ok()) {
      tables::LogInitError(m_TableName, "parse error: " + s.message());
      return false;
    }
    m_ItemTable = std::move(records);
    return true;
  }

  // An index outside the list throws std::out_of_range.
  const TItem& operator[](size_t index) const { return m_ItemTable.at(index); }

  const std::string& TableName() const { return m_TableName; }

 protected:
  explicit CCfgListMgrTemplate(std::string tableName) : m_TableName(std::move(tableName)) {}

  Table m_ItemTable;

 private:
  std::string m_TableName;
};

}  // namespace Tamber
