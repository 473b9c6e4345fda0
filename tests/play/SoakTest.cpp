// A short soak (tools/soak.sh runs the long one): the demo rooms played back
// to back leave the same number of objects, textures, routines, event
// handlers, scheduler entries and cached assets alive after each room, round
// after round. The first round fills the asset cache, so the rounds after it
// are compared with the second; after the last room every cache is full
// already, so there the first round counts too.

#include <gtest/gtest.h>

#include <vector>

#include "framework/save/SaveTestFolder.h"
#include "play/SoakRun.h"

namespace {

TEST(SoakTest, RoomsPlayedAgainLeaveNothingMoreAlive) {
  savetest::SaveTestFolder folder;
  testsupport::SoakRun soak({.roomFrames = 5, .taps = 1, .screenWidth = 27, .screenHeight = 48});
  const engine::Status started = soak.Start(folder.dir().string());
  ASSERT_TRUE(started.ok()) << started.message();
  const std::vector<std::string>& rooms = testsupport::SoakRun::Rooms();
  std::vector<testsupport::AliveCounts> first, second, third;
  for (auto* round : {&first, &second, &third}) {
    const engine::Status s = soak.PlayRound(*round);
    ASSERT_TRUE(s.ok()) << s.message();
  }
  EXPECT_EQ(second.back().ToString(), first.back().ToString());
  for (size_t i = 0; i < rooms.size(); ++i)
    EXPECT_EQ(third[i].ToString(), second[i].ToString()) << "after " << rooms[i];
  EXPECT_GT(first.back().objects, 0u);
  EXPECT_GT(first.back().textures, 0u);
}

}  // namespace
