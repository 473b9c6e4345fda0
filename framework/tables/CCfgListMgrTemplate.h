#pragma once
// Table kept as a plain list in text order.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/tables/CCfgMgrBase.h"
#include "framework/utils/TBSingleton.h"

namespace Tamber {

template <class TManager, class TItem>
class CCfgListMgrTemplate : public TBSingleton<TManager>, public CCfgMgrBase {
 public:
  using Table = std::vector<TItem>;

  virtual const Table& ItemTable() const { return m_ItemTable; }

  bool Init(std::optional<std::string_view> text) override {
    std::vector<TItem> records;
    if (!this->ReadRecords(text, !m_ItemTable.empty(), records)) return false;
    m_ItemTable = std::move(records);
    return true;
  }

  // An index outside the list throws std::out_of_range.
  const TItem& operator[](size_t index) const { return m_ItemTable.at(index); }

 protected:
  explicit CCfgListMgrTemplate(std::string tableName) : CCfgMgrBase(std::move(tableName)) {}

  Table m_ItemTable;
};

}  // namespace Tamber
