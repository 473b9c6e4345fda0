/*
 * Checks the config table templates: how JSON text becomes typed rows, how each kind of table
 * indexes them, and what is kept and logged when a load goes wrong. The row types are registered
 * once with the reflection builder, which ties member names to fields, and Init turns a text into
 * such rows. The keyed, grouped and paired tables index the rows by their key getters, while the
 * list keeps them by position. The fixture captures the log, so a test can check the result of
 * Init together with the exact message.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/reflect/TypeBuilder.h"
#include "framework/tables/CCfg1GroupMgrTemplate.h"
#include "framework/tables/CCfg1KeyMgrTemplate.h"
#include "framework/tables/CCfg2KeyMgrTemplate.h"
#include "framework/tables/CCfgListMgrTemplate.h"
#include "support/LogLines.h"

namespace {

// Serves all the tables with int keys. The field types cover the scalar, array and map forms the
// parser has to fill, and the initialisers are what a record keeps for members its JSON leaves
// out.
struct Row : Tamber::ITabItemWith2Key<int, int> {
  int ID = 0;
  int Sub = 0;
  // Not an empty string, so a test can tell a field that was left alone from one that was filled
  // with nothing.
  std::string Name = "unset";
  bool Flag = false;
  std::vector<int> Nums;
  std::vector<std::string> Tags;
  std::map<std::string, std::string> Lang;
  int GetKey1() const override { return ID; }
  int GetKey2() const override { return Sub; }
};

struct NamedRow : Tamber::ITabItemWith1Key<std::string> {
  std::string Key;
  // Tells apart two records with the same Key: the one that is kept has 1, the dropped one would
  // show 0.
  int Order = 0;
  std::string GetKey1() const override { return Key; }
};

// SetUp calls this before each test, and the static flag lets the registration happen once per
// process. It has to come before any Init, since parsing matches JSON members against the names
// given here.
void RegisterRows() {
  static bool done = false;
  if (done) return;
  done = true;
  engine::RegisterRecord<Row>("TestRow")
      .Field("ID", &Row::ID)
      .Field("Sub", &Row::Sub)
      .Field("Name", &Row::Name)
      .Field("Flag", &Row::Flag)
      .Field("Nums", &Row::Nums)
      .Field("Tags", &Row::Tags)
      .Field("Lang", &Row::Lang);
  engine::RegisterRecord<NamedRow>("TestNamedRow")
      .Field("Key", &NamedRow::Key)
      .Field("Order", &NamedRow::Order);
}

// Passes itself as the first template argument; the name handed to the base is the one that
// follows "TabManager:" in the log messages.
class KeyTable : public Tamber::CCfg1KeyMgrTemplate<KeyTable, int, Row> {
 public:
  KeyTable() : CCfg1KeyMgrTemplate("KeyTable") {}
};
class NamedTable : public Tamber::CCfg1KeyMgrTemplate<NamedTable, std::string, NamedRow> {
 public:
  NamedTable() : CCfg1KeyMgrTemplate("NamedTable") {}
};
class GroupTable : public Tamber::CCfg1GroupMgrTemplate<GroupTable, int, Row> {
 public:
  GroupTable() : CCfg1GroupMgrTemplate("GroupTable") {}
};
class PairTable : public Tamber::CCfg2KeyMgrTemplate<PairTable, int, int, Row> {
 public:
  PairTable() : CCfg2KeyMgrTemplate("PairTable") {}
};
class ListTable : public Tamber::CCfgListMgrTemplate<ListTable, Row> {
 public:
  ListTable() : CCfgListMgrTemplate("ListTable") {}
};

class TableTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterRows(); }
  // Collects the lines logged during a test, so an empty collection proves that a load raised no
  // complaint.
  testsupport::LogLines log;
};

// The record with ID 9 sets every member but Sub, the one with ID 3 only its key, so the second
// shows the initialisers of Row surviving the load.
TEST_F(TableTest, KeyTableFillsFieldsByMemberNameAndKeepsDefaultsOfMissingMembers) {
  KeyTable t;
  ASSERT_TRUE(t.Init(R"([
    {"ID": 9, "Name": "nine", "Flag": true, "Nums": [1, 2], "Tags": ["a", "b"],
     "Lang": {"en": "Nine", "zh-cn": "九"}},
    {"ID": 3}
  ])"));
  EXPECT_TRUE(log.empty());
  ASSERT_EQ(t.ItemTable().size(), 2u);
  EXPECT_EQ(t.ItemTable().begin()->first, 3);  // ascending keys, not text order
  const Row* nine = t.GetConfig(9);
  ASSERT_NE(nine, nullptr);
  EXPECT_EQ(nine->Name, "nine");
  EXPECT_TRUE(nine->Flag);
  EXPECT_EQ(nine->Nums, (std::vector<int>{1, 2}));
  EXPECT_EQ(nine->Tags, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(nine->Lang.at("zh-cn"), "九");
  const Row* three = t[3];
  ASSERT_NE(three, nullptr);
  EXPECT_EQ(three->Name, "unset");
  EXPECT_FALSE(three->Flag);
  EXPECT_TRUE(three->Nums.empty());
}

TEST_F(TableTest, MissingKeysAnswerNoneAndFalse) {
  KeyTable t;
  ASSERT_TRUE(t.Init(R"([{"ID": 1}])"));
  EXPECT_EQ(t.GetConfig(2), nullptr);
  EXPECT_EQ(t[2], nullptr);
  // Asked after t[2], so it would also reveal an operator[] that inserted a default row the way
  // std::map does.
  EXPECT_FALSE(t.Has(2));
  EXPECT_TRUE(t.Has(1));
}

// A repeated key in a one-key table is reported but not fatal: Init still returns true. The "line"
// in the message is the 1-based position of the record in the array, here 3, although the whole
// text stands on one line.
TEST_F(TableTest, DuplicateKeyKeepsTheFirstRecordLogsOnceAndSucceeds) {
  KeyTable t;
  EXPECT_TRUE(t.Init(R"([{"ID": 7, "Name": "first"}, {"ID": 1}, {"ID": 7, "Name": "second"}])"));
  EXPECT_EQ(t.GetConfig(7)->Name, "first");
  EXPECT_EQ(t.ItemTable().size(), 2u);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0], "[ERROR] Failed to init TabManager:KeyTable, multi key:7, line:3");
  EXPECT_TRUE(log.Has(engine::log::Level::Error, log[0]));
}

// Text keys follow the same rules: "s1" sorts before "s2" whatever the text order, and the first
// "s2" wins.
TEST_F(TableTest, TextKeysAreIndexedAndReportedAsText) {
  NamedTable t;
  EXPECT_TRUE(t.Init(R"([{"Key": "s2", "Order": 1}, {"Key": "s1"}, {"Key": "s2"}])"));
  ASSERT_EQ(t.ItemTable().size(), 2u);
  EXPECT_EQ(t.ItemTable().begin()->first, "s1");
  EXPECT_EQ(t.GetConfig("s2")->Order, 1);
  EXPECT_FALSE(t.Has("s3"));
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0], "[ERROR] Failed to init TabManager:NamedTable, multi key:s2, line:3");
}

// A missing text is refused but leaves the table empty, so the next Init is accepted. The third is
// refused because the table now holds a row, and its record with ID 2 is not merged in.
TEST_F(TableTest, AbsentTextAndSecondInitAreLoggedAndLeaveTheTableUnchanged) {
  KeyTable t;
  EXPECT_FALSE(t.Init(std::nullopt));
  EXPECT_TRUE(t.ItemTable().empty());
  ASSERT_TRUE(t.Init(R"([{"ID": 1, "Name": "one"}])"));
  EXPECT_FALSE(t.Init(R"([{"ID": 2}])"));
  EXPECT_EQ(t.ItemTable().size(), 1u);
  EXPECT_EQ(t.GetConfig(1)->Name, "one");
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0], "[ERROR] Failed to init TabManager:KeyTable, text is null");
  EXPECT_EQ(log[1], "[ERROR] Failed to init TabManager:KeyTable, already inited");
}

// A table counts as loaded when it holds rows, not when Init has been called: an empty array
// succeeds and still leaves the way open for a second Init.
TEST_F(TableTest, EmptyArrayLoadsAndAllowsASecondInit) {
  KeyTable t;
  EXPECT_TRUE(t.Init("[]"));
  EXPECT_TRUE(t.ItemTable().empty());
  EXPECT_TRUE(t.Init(R"([{"ID": 5}])"));
  EXPECT_TRUE(t.Has(5));
  EXPECT_TRUE(log.empty());
}

TEST_F(TableTest, TextsThatAreNotArraysOfFittingRecordsFailAndLeaveTheTableEmpty) {
  struct Case {
    const char* what;
    const char* text;
  };
  // Some texts, such as the truncated one and the string for an int, start with a valid record.
  // The empty table afterwards shows that a failed parse keeps nothing of what came before the
  // error.
  const Case cases[] = {
      {"empty text", ""},
      {"not JSON", "ID: 1"},
      {"truncated", R"([{"ID": 1}, {"ID": )"},
      {"object instead of array", R"({"ID": 1})"},
      {"element not an object", R"([{"ID": 1}, 2])"},
      {"string for an int", R"([{"ID": 1}, {"ID": "2"}])"},
      {"fraction for an int", R"([{"ID": 1.5}])"},
      {"number for a bool", R"([{"ID": 1, "Flag": 1}])"},
      {"int array holding a string", R"([{"ID": 1, "Nums": [1, "x"]}])"},
      {"map holding a number", R"([{"ID": 1, "Lang": {"en": 3}}])"},
      {"member without a field", R"([{"ID": 1, "Colour": "red"}])"},
      {"case differs", R"([{"id": 1}])"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Emptied for each case, because exactly one line is expected below.
    log.clear();
    KeyTable t;
    EXPECT_FALSE(t.Init(c.text));
    EXPECT_TRUE(t.ItemTable().empty());
    ASSERT_EQ(log.size(), 1u);
    // rfind with position 0 tests for a prefix; the parser's own detail after it is not compared.
    EXPECT_EQ(log[0].rfind("[ERROR] Failed to init TabManager:KeyTable, parse error: ", 0), 0u) << log[0];
    // A failed parse leaves the table empty, so it can still be filled.
    EXPECT_TRUE(t.Init(R"([{"ID": 4}])"));
  }
}

TEST_F(TableTest, GroupTableKeepsEveryRecordOfAKeyInTextOrder) {
  GroupTable t;
  // The record with ID 1 stands between those with ID 2, so the group has to be gathered across
  // the text. An absent key answers null, not an empty group.
  ASSERT_TRUE(t.Init(R"([{"ID": 2, "Name": "a"}, {"ID": 1}, {"ID": 2, "Name": "b"},
                         {"ID": 2, "Name": "c"}])"));
  EXPECT_TRUE(log.empty());
  const auto* g = t.GetGroup(2);
  ASSERT_NE(g, nullptr);
  ASSERT_EQ(g->size(), 3u);
  EXPECT_EQ((*g)[0].Name, "a");
  EXPECT_EQ((*g)[1].Name, "b");
  EXPECT_EQ((*g)[2].Name, "c");
  EXPECT_EQ(t[3], nullptr);
  EXPECT_EQ(t[1]->size(), 1u);
}

TEST_F(TableTest, PairTableStopsAtARepeatedPairKeepingEarlierRecords) {
  PairTable t;
  // Here a repeat ends the load, unlike in the one-key table: Init returns false, the two records
  // before it stay, and (5, 5) behind it is not stored.
  EXPECT_FALSE(t.Init(R"([{"ID": 1, "Sub": 1, "Name": "first"}, {"ID": 1, "Sub": 2},
                          {"ID": 1, "Sub": 1, "Name": "third"}, {"ID": 5, "Sub": 5}])"));
  EXPECT_TRUE(t.Has(1, 2));
  EXPECT_EQ(t.GetConfig(1, 1)->Name, "first");
  EXPECT_FALSE(t.Has(5, 5));
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0], "[ERROR] Failed to init TabManager:PairTable, multi key1:1, key2:1, line:3");
  // Partly filled: a later Init is refused.
  EXPECT_FALSE(t.Init("[]"));
  EXPECT_EQ(log.back(), "[ERROR] Failed to init TabManager:PairTable, already inited");
}

TEST_F(TableTest, PairTableLooksUpByOneOrBothKeys) {
  PairTable t;
  ASSERT_TRUE(t.Init(R"([{"ID": 3, "Sub": 9}, {"ID": 3, "Sub": 4}, {"ID": 8, "Sub": 1}])"));
  // One key gives the inner table, ordered by Sub, so 4 comes before 9; both keys give the row
  // itself. (8, 2) misses on the second key, 7 already on the first.
  const auto* inner = t[3];
  ASSERT_NE(inner, nullptr);
  ASSERT_EQ(inner->size(), 2u);
  EXPECT_EQ(inner->begin()->first, 4);
  EXPECT_NE(t(8, 1), nullptr);
  EXPECT_EQ(t(8, 2), nullptr);
  EXPECT_EQ(t.GetGroup(7), nullptr);
  EXPECT_FALSE(t.Has(7, 1));
}

TEST_F(TableTest, ListTableKeepsTextOrderAndRejectsIndexesOutside) {
  ListTable t;
  // Both records with ID 5 stay, since a list does not look at keys.
  ASSERT_TRUE(t.Init(R"([{"ID": 5}, {"ID": 5}, {"ID": 1}])"));
  ASSERT_EQ(t.ItemTable().size(), 3u);
  EXPECT_EQ(t[0].ID, 5);
  EXPECT_EQ(t[2].ID, 1);
  // Index 3 is one past the end. The list hands out rows and not pointers, so it has no null to
  // answer with and throws.
  EXPECT_THROW((void)t[3], std::out_of_range);
}

}  // namespace
