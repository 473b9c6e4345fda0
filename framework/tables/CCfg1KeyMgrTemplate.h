#pragma once
// Table with one record per key, keys ascending. The first record with a key
// wins; later ones are logged and skipped.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/tables/ITabItem.h"
#include "framework/tables/TableText.h"
#include "framework/utils/TBSingleton.h"

namespace Tamber {

template <class TManager, class TKey, class TItem>
class CCfg1KeyMgrTemplate : public TBSingleton<TManager>, public IConfigManager {
 public:
  using Table = std::map<TKey, TItem, std::less<>>;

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
    for (size_t i = 0; i < records.size(); ++i) {
      TKey key = records[i].GetKey1();
      auto [it, added] = m_ItemTable.try_emplace(key, std::move(records[i]));
      if (!added)
        tables::LogInitError(m_TableName, "multi key:" + tables::KeyText(key) +
                                              ", line:" + std::to_string(i + 1));
    }
    return true;
  }

  virtual const TItem* GetConfig(const TKey& key) const {
    auto it = m_ItemTable.find(key);
    return it == m_ItemTable.end() ? nullptr : &it->second;
  }
  virtual bool Has(const TKey& key) const { return m_ItemTable.find(key) != m_ItemTable.end(); }
  const TItem* operator[](const TKey& key) const { return GetConfig(key); }

  const std::string& TableName() const { return m_TableName; }

 protected:
  explicit CCfg1KeyMgrTemplate(std::string tableName) : m_TableName(std::move(tableName)) {}

  Table m_ItemTable;

 private:
  std::string m_TableName;
};

}  // namespace Tamber
