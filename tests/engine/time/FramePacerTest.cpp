#include <gtest/gtest.h>

#include "engine/time/FramePacer.h"

namespace engine {
namespace {

// Frames of a fixed cost under a fake clock; sleeps advance the clock, by a
// little more than asked when `oversleep` is set, as real sleeps do.
struct PacedRun {
  double now = 0, slept = 0;
  int sleeps = 0;

  // Mean frame interval over `frames` frames that each cost `work` seconds.
  double Run(double hz, double work, int frames, double oversleep = 0) {
    FramePacer pacer(
        hz, [this] { return now; },
        [this, oversleep](double s) {
          ASSERT_GT(s, 0);
          now += s + oversleep;
          slept += s;
          ++sleeps;
        });
    pacer.EndFrame();
    const double start = now;
    for (int i = 0; i < frames; ++i) {
      now += work;
      pacer.EndFrame();
    }
    return (now - start) / frames;
  }
};

TEST(FramePacer, FastFramesAreHeldToTheDisplayRateOthersAreLeftAlone) {
  struct Case {
    double hz, work, oversleep;
    bool sleeps;
    double interval;
  };
  const Case cases[] = {
      {60, 0.002, 0, true, 1 / 60.0},       // no vsync: 2 ms of work
      {60, 0.002, 0.0007, true, 1 / 60.0},  // sleeps run over; the grid absorbs it
      {0, 0.0001, 0, true, 1 / 60.0},       // unknown rate: 60 Hz
      {144, 0.001, 0, true, 1 / 144.0},
      {60, 1 / 60.0, 0, false, 1 / 60.0},  // presenting waited for the display
      {60, 0.030, 0, false, 0.030},        // slow frames are not slowed further
  };
  for (const Case& c : cases) {
    PacedRun run;
    const double interval = run.Run(c.hz, c.work, 600, c.oversleep);
    EXPECT_EQ(run.sleeps > 0, c.sleeps) << c.hz << " Hz, " << c.work << " s";
    EXPECT_NEAR(interval, c.interval, 0.0002) << c.hz << " Hz, " << c.work << " s";
  }
}

}  // namespace
}  // namespace engine
