#include "framework/utils/TBSingleton.h"

#include <gtest/gtest.h>

namespace Tamber {
namespace {

class CountingManager : public TBSingleton<CountingManager> {
 public:
  static inline int constructed = 0;
  CountingManager() { ++constructed; }
};

TEST(SingletonTest, FirstReadCreatesTheOneInstance) {
  EXPECT_EQ(CountingManager::constructed, 0);
  CountingManager* first = CountingManager::SP();
  CountingManager* second = CountingManager::SP();
  EXPECT_EQ(first, second);
  EXPECT_EQ(CountingManager::constructed, 1);
}

}  // namespace
}  // namespace Tamber
