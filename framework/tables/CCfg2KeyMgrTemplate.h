/*
 * Init reads all records first, then files them one by one under key1 and key2. A parse failure
 * therefore stores nothing, while a repeated pair ends the load part way. Single-record lookups go
 * through GetGroup, so an override of it affects GetConfig, Has and the call operator as well.
 */
#pragma once
// Table keyed by two keys: key1 -> (key2 -> record), both ascending. A repeated
// key pair stops loading with false; the records before it stay.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/tables/CCfgMgrBase.h"
#include "framework/utils/TBSingleton.h"

namespace Tamber {

template <class TManager, class TKey1, class TKey2, class TItem>
class CCfg2KeyMgrTemplate : public TBSingleton<TManager>, public CCfgMgrBase {
 public:
  using Inner = std::map<TKey2, TItem, std::less<>>;
  using Table = std::map<TKey1, Inner, std::less<>>;

  virtual const Table& ItemTable() const { return m_ItemTable; }

  bool Init(std::optional<std::string_view> text) override {
    std::vector<TItem> records;
    if (!this->ReadRecords(text, !m_ItemTable.empty(), records)) return false;
    for (size_t i = 0; i < records.size(); ++i) {
      TKey1 key1 = records[i].GetKey1();
      TKey2 key2 = records[i].GetKey2();
      Inner& inner = m_ItemTable[key1];
      // For the pairs (1,1), (1,2), (1,1), (2,1) the third stops the load: two records stay and
      // (2,1) is never stored. The table is then no longer empty, so another Init is refused. No
      // empty group is left behind, as a group holding a duplicate already has a record.
      if (inner.find(key2) != inner.end()) {
        tables::LogInitError(TableName(), "multi key1:" + tables::KeyText(key1) + ", key2:" +
                                              tables::KeyText(key2) + ", line:" + std::to_string(i + 1));
        return false;
      }
      inner.emplace(std::move(key2), std::move(records[i]));
    }
    return true;
  }

  virtual const TItem* GetConfig(const TKey1& key1, const TKey2& key2) const {
    const Inner* inner = GetGroup(key1);
    if (!inner) return nullptr;
    auto it = inner->find(key2);
    return it == inner->end() ? nullptr : &it->second;
  }
  // Null means that no record has this key1, so a group that is returned has at least one record.
  virtual const Inner* GetGroup(const TKey1& key1) const {
    auto it = m_ItemTable.find(key1);
    return it == m_ItemTable.end() ? nullptr : &it->second;
  }
  virtual bool Has(const TKey1& key1, const TKey2& key2) const { return GetConfig(key1, key2) != nullptr; }
  const Inner* operator[](const TKey1& key1) const { return GetGroup(key1); }
  const TItem* operator()(const TKey1& key1, const TKey2& key2) const { return GetConfig(key1, key2); }

 protected:
  explicit CCfg2KeyMgrTemplate(std::string tableName) : CCfgMgrBase(std::move(tableName)) {}

  Table m_ItemTable;
};

}  // namespace Tamber
