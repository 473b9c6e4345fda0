#include <gtest/gtest.h>

#include "widgets/pageview/TBPageTurn.h"

namespace Tamber {
namespace {

struct TurnCase {
  const char* what;
  TBPageDragEnd drag;
  TBPageTurn expected;
};
void PrintTo(const TurnCase& c, std::ostream* os) { *os << c.what; }

class PageTurnTable : public ::testing::TestWithParam<TurnCase> {};

TEST_P(PageTurnTable, Decides) {
  EXPECT_EQ(DecidePageTurn(GetParam().drag), GetParam().expected) << GetParam().what;
}

// Viewport 400 wide (half 200), 600 high (half 300).
INSTANTIATE_TEST_SUITE_P(
    Horizontal, PageTurnTable,
    ::testing::Values(
        // Pointer moved left 60 px in 0.15 s; content barely moved.
        TurnCase{"quick swipe left", {true, 60, 0.15f, -60, 200}, TBPageTurn::Next},
        TurnCase{"quick swipe right", {true, -60, 0.15f, 60, 200}, TBPageTurn::Previous},
        // Too slow for a swipe and less than half: stays.
        TurnCase{"slow 60 px", {true, 60, 0.25f, -60, 200}, TBPageTurn::Stay},
        // Fast but not far enough for a swipe.
        TurnCase{"fast 50 px", {true, 50, 0.1f, -50, 200}, TBPageTurn::Stay},
        TurnCase{"slow 40 percent", {true, 160, 1.0f, -160, 200}, TBPageTurn::Stay},
        TurnCase{"slow 60 percent left", {true, 240, 1.0f, -240, 200}, TBPageTurn::Next},
        TurnCase{"slow 60 percent right", {true, -240, 1.0f, 240, 200}, TBPageTurn::Previous},
        // A quick swipe decides by direction even when the content moved far the other way.
        TurnCase{"swipe beats distance", {true, 60, 0.1f, 250, 200}, TBPageTurn::Next}));

INSTANTIATE_TEST_SUITE_P(Vertical, PageTurnTable,
                         ::testing::Values(
                             // y grows upwards: pointer up means press - current < 0.
                             TurnCase{"quick swipe up", {false, -80, 0.1f, 80, 300}, TBPageTurn::Next},
                             TurnCase{"quick swipe down", {false, 80, 0.1f, -80, 300}, TBPageTurn::Previous},
                             TurnCase{"slow far up", {false, -400, 1.0f, 400, 300}, TBPageTurn::Next},
                             TurnCase{"slow far down", {false, 400, 1.0f, -400, 300}, TBPageTurn::Previous},
                             TurnCase{"slow short", {false, -200, 1.0f, 200, 300}, TBPageTurn::Stay}));

}  // namespace
}  // namespace Tamber
