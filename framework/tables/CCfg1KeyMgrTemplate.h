/*
 * Init parses all records before it stores one, so a parse failure leaves the table empty and open
 * to another Init. Repeated keys do not make it fail: they are reported and Init still returns
 * true.
 */
#pragma once
// Table with one record per key, keys ascending. The first record with a key
// wins; later ones are logged and skipped.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/tables/CCfgMgrBase.h"
#include "framework/utils/TBSingleton.h"

namespace Tamber {

template <class TManager, class TKey, class TItem>
class CCfg1KeyMgrTemplate : public TBSingleton<TManager>, public CCfgMgrBase {
 public:
  using Table = std::map<TKey, TItem, std::less<>>;

  virtual const Table& ItemTable() const { return m_ItemTable; }

  bool Init(std::optional<std::string_view> text) override {
    std::vector<TItem> records;
    if (!this->ReadRecords(text, !m_ItemTable.empty(), records)) return false;
    for (size_t i = 0; i < records.size(); ++i) {
      TKey key = records[i].GetKey1();
      // try_emplace leaves its argument untouched when the key exists, so the stored record stays
      // as it was. For keys 5, 7, 5 the third record is skipped and logged as "multi key:5,
      // line:3"; the line is the record's position counted from 1, not a line of the text.
      auto [it, added] = m_ItemTable.try_emplace(key, std::move(records[i]));
      if (!added)
        tables::LogInitError(TableName(),
                             "multi key:" + tables::KeyText(key) + ", line:" + std::to_string(i + 1));
    }
    return true;
  }

  // Returns null for an unknown key; otherwise a pointer into the table, which keeps ownership.
  virtual const TItem* GetConfig(const TKey& key) const {
    auto it = m_ItemTable.find(key);
    return it == m_ItemTable.end() ? nullptr : &it->second;
  }
  virtual bool Has(const TKey& key) const { return m_ItemTable.find(key) != m_ItemTable.end(); }
  const TItem* operator[](const TKey& key) const { return GetConfig(key); }

 protected:
  explicit CCfg1KeyMgrTemplate(std::string tableName) : CCfgMgrBase(std::move(tableName)) {}

  Table m_ItemTable;
};

}  // namespace Tamber
