/*
 * Init parses the whole text into a temporary list and only then moves the records into their
 * groups, so a text that fails to parse leaves the table empty and Init can be called again. Once
 * the table holds a record, further calls are refused.
 */
#pragma once
// Table with a list of records per key, keys ascending, each list in text order.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/tables/CCfgMgrBase.h"
#include "framework/utils/TBSingleton.h"

namespace Tamber {

template <class TManager, class TKey1, class TItem>
class CCfg1GroupMgrTemplate : public TBSingleton<TManager>, public CCfgMgrBase {
 public:
  using Group = std::vector<TItem>;
  using Table = std::map<TKey1, Group, std::less<>>;

  virtual const Table& ItemTable() const { return m_ItemTable; }

  bool Init(std::optional<std::string_view> text) override {
    std::vector<TItem> records;
    if (!this->ReadRecords(text, !m_ItemTable.empty(), records)) return false;
    for (TItem& record : records) {
      // The key is read first, since the record is moved away on the next line.
      TKey1 key = record.GetKey1();
      m_ItemTable[key].push_back(std::move(record));
    }
    return true;
  }

  virtual const Group* GetGroup(const TKey1& key1) const {
    auto it = m_ItemTable.find(key1);
    return it == m_ItemTable.end() ? nullptr : &it->second;
  }
  // Unlike std::map's operator, this gives null for an unknown key and inserts nothing.
  const Group* operator[](const TKey1& key1) const { return GetGroup(key1); }

 protected:
  explicit CCfg1GroupMgrTemplate(std::string tableName) : CCfgMgrBase(std::move(tableName)) {}

  Table m_ItemTable;
};

}  // namespace Tamber
