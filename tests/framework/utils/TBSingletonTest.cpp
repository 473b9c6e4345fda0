/*
 * Checks the lifetime that TBSingleton and StateReset give a manager: SP() creates it on first
 * read, and ResetAll() destroys what exists. Destructors append to a shared log, so the tests can
 * compare the order of destruction. Each test starts with a reset, because managers live in
 * process-wide state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/state/StateReset.h"
#include "framework/utils/TBSingleton.h"

namespace Tamber {
namespace {

class CountingManager : public TBSingleton<CountingManager> {
 public:
  // Resets don't touch this count, so the test compares it with an earlier reading and not with 1.
  static inline int constructed = 0;
  CountingManager() { ++constructed; }
};

TEST(SingletonTest, FirstReadCreatesTheOneInstance) {
  engine::StateReset::ResetAll();
  const int before = CountingManager::constructed;
  CountingManager* first = CountingManager::SP();
  CountingManager* second = CountingManager::SP();
  EXPECT_EQ(first, second);
  EXPECT_EQ(CountingManager::constructed, before + 1);
}

std::vector<std::string> g_destroyed;

class BaseManager : public TBSingleton<BaseManager> {
 public:
  int level = 1;
  ~BaseManager() { g_destroyed.push_back("base"); }
};

// Reads the base manager while it is made, so the base one exists first.
class DependentManager : public TBSingleton<DependentManager> {
 public:
  // Calling SP() here finishes building the base manager before this constructor ends, which fixes
  // their order.
  DependentManager() : base(BaseManager::SP()) {}
  // Reads through the base pointer during destruction, so the base must still be alive; level 7
  // marks the instance the test changed.
  ~DependentManager() { g_destroyed.push_back(base->level == 7 ? "dependent, base alive" : "dependent"); }
  BaseManager* base;
};

TEST(SingletonTest, AResetDestroysTheInstanceAndTheNextReadMakesAFreshOne) {
  engine::StateReset::ResetAll();
  g_destroyed.clear();
  BaseManager::SP()->level = 7;
  engine::StateReset::ResetAll();
  EXPECT_EQ(g_destroyed, (std::vector<std::string>{"base"}));
  // The 7 went with the old instance; a new one starts at its initialiser, 1.
  EXPECT_EQ(BaseManager::SP()->level, 1);
  engine::StateReset::ResetAll();
}

TEST(SingletonTest, AManagerGoesBeforeTheOneItWasBuiltOn) {
  engine::StateReset::ResetAll();
  g_destroyed.clear();
  DependentManager::SP()->base->level = 7;
  engine::StateReset::ResetAll();
  EXPECT_EQ(g_destroyed, (std::vector<std::string>{"dependent, base alive", "base"}));
  g_destroyed.clear();
  // Made the other way round, the one made last still goes first.
  BaseManager::SP()->level = 7;
  DependentManager::SP();
  engine::StateReset::ResetAll();
  EXPECT_EQ(g_destroyed, (std::vector<std::string>{"dependent, base alive", "base"}));
}

}  // namespace
}  // namespace Tamber
